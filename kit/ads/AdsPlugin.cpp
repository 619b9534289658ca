/*
 * Keeps one process-wide atomic flag, so threads can read the option without a lock.
 */
#include "kit/ads/AdsPlugin.hpp"

#include <atomic>

namespace furrow {

namespace {
std::atomic<bool> gOnMain{false};
}

void AdsPlugin::SetRaiseEventsOnMainThread(bool on) { gOnMain = on; }
bool AdsPlugin::raiseEventsOnMainThread() { return gOnMain; }

}  // namespace furrow
