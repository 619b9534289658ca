#pragma once

namespace furrow {

// Process-wide options of the ads plug-in, as the application sets them at start-up.
class AdsPlugin {
public:
    // Off (the default): events are raised on the plug-in's callback thread, as on a phone. On:
    // that thread posts each event to the main-thread queue instead (handled at the next frame).
    static void SetRaiseEventsOnMainThread(bool on);
    static bool raiseEventsOnMainThread();
};

}  // namespace furrow
