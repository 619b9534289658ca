#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "kit/ads/ShowResult.hpp"

namespace furrow {

// The video-ads package: initialise once with the game id, ask whether a placement is ready,
// show it. The result callback runs on the main thread when the simulated ad ends (after the
// ad duration on unscaled time); a show that cannot start reports Failed at the next tick.
// Every placement has the same readiness, set by AdsSimulator (default: not ready).
class VideoAds {
public:
    using ResultCallback = std::function<void(ShowResult)>;
    static constexpr std::string_view kDefaultPlacement = "video";

    // Supported on Android only; elsewhere the package stays uninitialised.
    static void Initialize(std::string_view gameId, bool testMode);
    static bool IsReady();
    static bool IsReady(std::string_view placementId);
    static void Show();
    static void Show(std::string_view placementId);
    // An empty placement id shows the default placement.
    static void Show(std::string_view placementId, ResultCallback callback);

    static bool isShowing();
    static bool isSupported();
    static bool isInitialized();
    static std::string gameId();
    static bool testMode();
};

}  // namespace furrow
