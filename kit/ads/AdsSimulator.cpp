/*
 * Reads and writes the settings and counters of whichever runtime AdsRuntime::Get returns at that
 * moment, and stores nothing itself. The ad code picks a value up when it next needs it: latency
 * when a load starts, fill when it completes, duration when a show starts.
 */
#include "kit/ads/AdsSimulator.hpp"

#include "kit/ads/AdsRuntime.hpp"

namespace furrow {

namespace {
// The enum's value is the index into the two-element arrays, so the formats must stay 0 and 1.
std::size_t Index(AdFormat f) { return static_cast<std::size_t>(f); }
AdsRuntime::Settings& S() { return AdsRuntime::Get().settings; }
}  // namespace

// Restores settings only; counters, running shows and pending timers stay as they are.
void AdsSimulator::Reset() { S() = AdsRuntime::Settings{}; }

void AdsSimulator::SetFill(AdFormat format, bool fillsValue) { S().fill[Index(format)] = fillsValue; }
// A negative latency such as -1 becomes 0, and the load then completes in the next tick.
void AdsSimulator::SetLoadLatency(double seconds) { S().loadLatency = seconds < 0 ? 0 : seconds; }
void AdsSimulator::SetAdDuration(double seconds) { S().adDuration = seconds < 0 ? 0 : seconds; }
void AdsSimulator::SetRewardedEnding(AdEnding ending) { S().rewardedEnding = ending; }
void AdsSimulator::SetVideoAdsReady(bool ready) { S().videoAdsReady = ready; }
void AdsSimulator::SetVideoAdsResult(ShowResult result) { S().videoAdsResult = result; }

bool AdsSimulator::fills(AdFormat format) { return S().fill[Index(format)]; }
double AdsSimulator::loadLatency() { return S().loadLatency; }
double AdsSimulator::adDuration() { return S().adDuration; }
AdEnding AdsSimulator::rewardedEnding() { return S().rewardedEnding; }
bool AdsSimulator::videoAdsReady() { return S().videoAdsReady; }
ShowResult AdsSimulator::videoAdsResult() { return S().videoAdsResult; }

int AdsSimulator::loadCount(AdFormat format) { return AdsRuntime::Get().counters.loads[Index(format)]; }
int AdsSimulator::showCount(AdFormat format) { return AdsRuntime::Get().counters.shows[Index(format)]; }
std::vector<std::string> AdsSimulator::videoAdsShows() { return AdsRuntime::Get().counters.videoAdsShows; }
bool AdsSimulator::HasPendingEvents() { return AdsRuntime::Get().HasPending(); }

}  // namespace furrow
