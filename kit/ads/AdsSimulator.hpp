#pragma once
#include <string>
#include <vector>

#include "kit/ads/AdFormat.hpp"
#include "kit/ads/ShowResult.hpp"

namespace furrow {

// The control surface of the simulated ads for tests and the player, and what was asked of them.
// Settings belong to the current engine: a new engine starts from the defaults (loads fill after
// 1 s, ads last 2 s, a rewarded video is watched to the end, the video-ads package is not ready
// and its shows finish). Settings made before any engine exists carry into the first one.
class AdsSimulator {
public:
    static void Reset();

    // Decided when a load completes.
    static void SetFill(AdFormat format, bool fills);
    static void SetLoadLatency(double seconds);
    // For shows that start afterwards.
    static void SetAdDuration(double seconds);
    static void SetRewardedEnding(AdEnding ending);
    static void SetVideoAdsReady(bool ready);
    // The result of every video-ads show that ends from now on.
    static void SetVideoAdsResult(ShowResult result);

    static bool fills(AdFormat format);
    static double loadLatency();
    static double adDuration();
    static AdEnding rewardedEnding();
    static bool videoAdsReady();
    static ShowResult videoAdsResult();

    // Since the engine started.
    static int loadCount(AdFormat format);
    static int showCount(AdFormat format);
    static std::vector<std::string> videoAdsShows();
    // A load, show or result still to come.
    static bool HasPendingEvents();
};

}  // namespace furrow
