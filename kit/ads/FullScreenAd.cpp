/*
 * Moves an ad client through loading, loaded and showing, with at most one of these flags set.
 * LoadAd and Show set timers on AdsRuntime, which later call CompleteLoad and EndShow; these
 * update the flags first and then raise events through the callback thread. Public calls that
 * depend on the flags run Sync first, so flags from an earlier engine are not used.
 */
#include "kit/ads/FullScreenAd.hpp"

#include "kit/ads/AdsRuntime.hpp"

namespace furrow {

namespace {
const char* Label(AdFormat f) { return f == AdFormat::Interstitial ? "interstitial" : "rewarded video"; }
std::size_t Index(AdFormat f) { return static_cast<std::size_t>(f); }
}  // namespace

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId)
    : channels_(std::make_shared<Channels>()),
      OnAdLoaded(channels_->loaded),
      OnAdFailedToLoad(channels_->failedToLoad),
      OnAdOpening(channels_->opening),
      OnAdClosed(channels_->closed),
      earnedReward_(channels_->earnedReward),
      format_(format),
      adUnitId_(std::move(adUnitId)) {}

FullScreenAd::~FullScreenAd() {
    // Timers hold this, so they must go before the client does. Existing avoids creating a runtime
    // just for the cleanup, and timers of another epoch went with their own runtime.
    if (AdsRuntime* rt = AdsRuntime::Existing(); rt != nullptr && rt->epoch() == epoch_) rt->Cancel(this);
}

void FullScreenAd::Sync() const {
    const std::uint64_t now = AdsRuntime::Get().epoch();
    // epoch_ starts at 0 and runtimes count from 1, so the first call always adopts the current
    // epoch.
    if (epoch_ == now) return;
    epoch_ = now;
    loaded_ = loading_ = showing_ = false;
}

bool FullScreenAd::IsLoaded() const {
    Sync();
    return loaded_;
}

bool FullScreenAd::IsLoading() const {
    Sync();
    return loading_;
}

bool FullScreenAd::IsShowing() const {
    Sync();
    return showing_;
}

void FullScreenAd::LoadAd(const AdRequest& /*request*/) {
    Sync();
    if (loading_ || loaded_ || showing_) return;
    AdsRuntime& rt = AdsRuntime::Get();
    loading_ = true;
    ++rt.counters.loads[Index(format_)];
    // A load started at 10 s with a latency of 1 completes in the first tick at or after 11 s.
    rt.At(rt.Now() + rt.settings.loadLatency, this, [this] { CompleteLoad(); });
}

void FullScreenAd::CompleteLoad() {
    AdsRuntime& rt = AdsRuntime::Get();
    loading_ = false;
    // Events capture the shared channels and not this, so they can still be raised after the
    // client is deleted.
    auto ch = channels_;
    // An empty ad unit id fails even when fill is on, and is reported as an invalid request before
    // no fill is considered.
    if (rt.settings.fill[Index(format_)] && !adUnitId_.empty()) {
        loaded_ = true;
        rt.Note(std::string(Label(format_)) + " loaded");
        rt.RaiseOnCallbackThread([ch] { ch->loaded.Raise(); });
        return;
    }
    const AdError err = adUnitId_.empty() ? AdError{AdError::kInvalidRequest, "Invalid ad unit id"}
                                          : AdError{AdError::kNoFill, "No fill"};
    rt.Note(std::string(Label(format_)) + " failed to load");
    rt.RaiseOnCallbackThread([ch, err] { ch->failedToLoad.Raise(err); });
}

void FullScreenAd::Show() {
    Sync();
    if (!loaded_ || showing_) return;
    AdsRuntime& rt = AdsRuntime::Get();
    loaded_ = false;
    showing_ = true;
    ++rt.counters.shows[Index(format_)];
    rt.Note(std::string(Label(format_)) + " shown");
    // The ending is fixed when the show starts. An interstitial gets ClosedEarly, which leads to
    // no reward.
    const AdEnding ending =
        format_ == AdFormat::RewardedVideo ? rt.settings.rewardedEnding : AdEnding::ClosedEarly;
    auto ch = channels_;
    // The opening event goes out with the next tick, like every other event.
    rt.At(rt.Now(), this, [ch] { AdsRuntime::Get().RaiseOnCallbackThread([ch] { ch->opening.Raise(); }); });
    // Shown at 20 s with a duration of 2, the ad closes at 22 s. With a duration of 0 both timers
    // are due together, and setting this one second keeps opening before closed.
    rt.At(rt.Now() + rt.settings.adDuration, this, [this, ending] { EndShow(ending); });
}

void FullScreenAd::EndShow(AdEnding ending) {
    AdsRuntime& rt = AdsRuntime::Get();
    showing_ = false;
    auto ch = channels_;
    if (format_ == AdFormat::RewardedVideo && ending == AdEnding::Watched) {
        rt.Note(std::string(Label(format_)) + " rewarded");
        // Batched before the closed event, so reward handlers run first.
        rt.RaiseOnCallbackThread([ch] { ch->earnedReward.Raise(AdReward{}); });
    }
    rt.Note(std::string(Label(format_)) + " closed");
    rt.RaiseOnCallbackThread([ch] { ch->closed.Raise(); });
}

void FullScreenAd::Destroy() {
    Sync();
    AdsRuntime::Get().Cancel(this);
    loaded_ = loading_ = showing_ = false;
}

}  // namespace furrow
