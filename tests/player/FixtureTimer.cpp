#include "tests/player/FixtureTimer.hpp"

#include <cmath>
#include <string>

namespace furrow {

void FixtureTimer::OnFrame() {
    if (done_) return;
    elapsed_ += Time::Delta();
    const float left = std::max(0.0f, seconds - elapsed_);
    Bar->SetFillAmount(left / seconds);
    // Whole seconds left; the slack keeps float sums of frame times from showing one second too many.
    const int whole = static_cast<int>(std::ceil(left - 1e-3f));
    Label->text = std::to_string(whole);
    // Saved every frame, as timers in the game do; it changes once a second.
    KeyStore::SetInt("v_TimeLeft", whole);
    if (left <= 0) {
        done_ = true;
        TimeUp->SetActive(true);
        KeyStore::SetText("v_Result", "time up");
    }
}

void FixtureTimer::Register(Registry& r) {
    r.Type<FixtureTimer>("FixtureTimer")
        .Field("seconds", &FixtureTimer::seconds)
        .Field("TimeUp", &FixtureTimer::TimeUp)
        .Field("Bar", &FixtureTimer::Bar)
        .Field("Label", &FixtureTimer::Label);
}

}  // namespace furrow
