/*
 * Runs the video-ads package on the state in AdsRuntime, where a single showing flag covers all
 * placements, so one show runs at a time. Initialize must have succeeded before Show can start an
 * ad. Show then sets a timer that clears the flag, reads the result and calls the callback. A
 * refused show also answers through a timer, so the callback never runs inside Show itself.
 */
#include "kit/ads/VideoAds.hpp"

#include <string>

#include "engine/app/App.hpp"
#include "kit/ads/AdsRuntime.hpp"

namespace furrow {

namespace {
const char* ResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    return "?";
}
}  // namespace

void VideoAds::Initialize(std::string_view gameIdValue, bool testModeValue) {
    AdsRuntime& rt = AdsRuntime::Get();
    // Only the first supported call counts; a later one leaves the game id and test mode
    // unchanged.
    if (!isSupported() || rt.video.initialized) return;
    rt.video.initialized = true;
    rt.video.gameId = std::string(gameIdValue);
    rt.video.testMode = testModeValue;
    rt.Note("video-ads initialized");
}

bool VideoAds::IsReady() { return IsReady(kDefaultPlacement); }

bool VideoAds::IsReady(std::string_view /*placementId*/) {
    const AdsRuntime& rt = AdsRuntime::Get();
    return rt.video.initialized && rt.settings.videoAdsReady && !rt.video.showing;
}

void VideoAds::Show() { Show(kDefaultPlacement, nullptr); }
void VideoAds::Show(std::string_view placementId) { Show(placementId, nullptr); }

void VideoAds::Show(std::string_view placementId, ResultCallback callback) {
    AdsRuntime& rt = AdsRuntime::Get();
    // Owns a copy of the text, because the timer runs after the caller's string_view may have
    // expired.
    const std::string placement(placementId.empty() ? kDefaultPlacement : placementId);
    if (!IsReady(placement)) {
        rt.Note("video-ads " + placement + " failed to show");
        rt.At(rt.Now(), &rt.video, [callback] {
            if (callback)
                AdsRuntime::Get().RunCallback("video-ads result", [&] { callback(ShowResult::Failed); });
        });
        return;
    }
    rt.video.showing = true;
    rt.video.placement = placement;
    rt.counters.videoAdsShows.push_back(placement);
    rt.Note("video-ads " + placement + " shown");
    rt.At(rt.Now() + rt.settings.adDuration, &rt.video, [placement, callback] {
        AdsRuntime& r = AdsRuntime::Get();
        // Cleared before the callback, so the callback can find the package ready and start
        // another show.
        r.video.showing = false;
        // Read when the show ends: a result changed to Skipped halfway through is the one
        // reported.
        const ShowResult result = r.settings.videoAdsResult;
        r.Note("video-ads " + placement + " " + ResultName(result));
        if (callback) r.RunCallback("video-ads result", [&] { callback(result); });
    });
}

bool VideoAds::isShowing() { return AdsRuntime::Get().video.showing; }
// Off Android, Initialize does nothing, IsReady stays false and a Show with a callback reports
// Failed.
bool VideoAds::isSupported() { return App::Platform() == Platform::Android; }
bool VideoAds::isInitialized() { return AdsRuntime::Get().video.initialized; }
std::string VideoAds::gameId() { return AdsRuntime::Get().video.gameId; }
bool VideoAds::testMode() { return AdsRuntime::Get().video.testMode; }

}  // namespace furrow
