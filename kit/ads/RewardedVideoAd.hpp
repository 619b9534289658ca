#pragma once
#include <string>

#include "kit/ads/FullScreenAd.hpp"

namespace furrow {

// The plug-in's rewarded video for one ad unit: watched to the end it raises OnUserEarnedReward
// and then OnAdClosed; closed early, OnAdClosed only (AdsSimulator decides which).
class RewardedVideoAd : public FullScreenAd {
public:
    explicit RewardedVideoAd(std::string adUnitId)
        : FullScreenAd(AdFormat::RewardedVideo, std::move(adUnitId)), OnUserEarnedReward(earnedReward_) {}

    AdEvent<const AdReward&>& OnUserEarnedReward;
};

}  // namespace furrow
