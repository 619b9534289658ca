#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "kit/ads/AdError.hpp"
#include "kit/ads/AdEvent.hpp"
#include "kit/ads/AdFormat.hpp"
#include "kit/ads/AdRequest.hpp"
#include "kit/ads/AdReward.hpp"

namespace furrow {

// A client of the ads plug-in for one ad unit: load, loaded test, show. Calls belong on the main
// thread. Events are raised on the plug-in's callback thread (see AdsPlugin), loads after the
// simulated latency and shows after the simulated duration, both on unscaled time.
class FullScreenAd {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    AdFormat format() const { return format_; }

    // Starts a load; ignored while one is under way, while an ad is loaded and while one shows.
    // An empty ad unit id fails to load.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    bool IsLoading() const;
    bool IsShowing() const;
    // Shows the loaded ad (which is used up by it); without one, nothing happens.
    void Show();
    // Forgets the loaded ad and drops pending events; the client can load again.
    void Destroy();

private:
    struct Channels {
        AdEvent<> loaded;
        AdEvent<const AdError&> failedToLoad;
        AdEvent<> opening;
        AdEvent<> closed;
        AdEvent<const AdReward&> earnedReward;
    };

protected:
    FullScreenAd(AdFormat format, std::string adUnitId);

    // The events live apart from the client so the callback thread never touches a freed one.
    std::shared_ptr<Channels> channels_;

public:
    AdEvent<>& OnAdLoaded;
    AdEvent<const AdError&>& OnAdFailedToLoad;
    // The ad appears (raised when a show starts).
    AdEvent<>& OnAdOpening;
    AdEvent<>& OnAdClosed;

protected:
    AdEvent<const AdReward&>& earnedReward_;

private:
    // A client that outlived its engine starts over in the next one.
    void Sync() const;
    void CompleteLoad();
    void EndShow(AdEnding ending);

    AdFormat format_;
    std::string adUnitId_;
    mutable std::uint64_t epoch_ = 0;
    mutable bool loaded_ = false;
    mutable bool loading_ = false;
    mutable bool showing_ = false;
};

}  // namespace furrow
