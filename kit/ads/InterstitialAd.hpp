#pragma once
#include <string>

#include "kit/ads/FullScreenAd.hpp"

namespace furrow {

// The plug-in's interstitial for one ad unit: shown, it closes after the simulated duration.
class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId)
        : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
};

}  // namespace furrow
