/*
 * Turns button calls, the back key and native messages into scene changes, saved keys and trace
 * events that a script can check. Pausing and resuming change the panel, the time scale and the
 * paused key together. The back key chooses between them by the panel's own active state, so no
 * second flag has to be kept in step.
 */
#include "tests/player/FixtureHud.hpp"

#include <fmt/format.h>

#include "engine/core/Trace.hpp"

namespace furrow {

void FixtureHud::OnStart() {
    if (Quality) Quality->AddListener([](int v) { KeyStore::SetInt("quality", v); });
}

void FixtureHud::OnFrame() {
    if (Input::BackPressed()) {
        if (PausePanel->activeSelf())
            ResumeFtn();
        else
            PauseFtn();
    }
    if (TiltLabel) TiltLabel->text = fmt::format("{:.1f}", Input::Tilt().x);
}

void FixtureHud::PauseFtn() {
    PausePanel->SetActive(true);
    // Tiny but not zero: one real second still adds a millionth of a second of game time.
    // PlayerTest expects this value in its timeline as 1e-06.
    Time::SetScale(0.000001f);
    KeyStore::SetInt("paused", 1);
    Log::Info("paused");
}

void FixtureHud::ResumeFtn() {
    PausePanel->SetActive(false);
    Time::SetScale(1);
    KeyStore::SetInt("paused", 0);
}

void FixtureHud::BreakFtn() { Missing->SetActive(true); }

void FixtureHud::AddCash(int amount) {
    // The total is read from the store, not from the label, so text put there by OnNativeMessage
    // is replaced by the next sum.
    const int cash = KeyStore::GetInt("v_Cash") + amount;
    KeyStore::SetInt("v_Cash", cash);
    Cash->text = std::to_string(cash);
}

void FixtureHud::OnNativeMessage(const std::string& text) { Cash->text = "native:" + text; }

void FixtureHud::Toast(const std::string& text) {
    Engine* e = Engine::Current();
    if (e->trace().Listening())
        e->trace().Emit(TraceEvent{TraceKind::Toast, e->now(), text, {}, 0, true, this});
}

void FixtureHud::OpenUrl(const std::string& url) { App::OpenUrl(url); }

void FixtureHud::Mute() { Engine::Current()->SetMasterVolume(0); }

void FixtureHud::QuitFtn() { App::Quit(); }

void FixtureHud::Register(Registry& r) {
    // PlayerTest compares an error text containing FixtureHud.Missing and BreakFtn, so renaming
    // either breaks it.
    r.Type<FixtureHud>("FixtureHud")
        .Field("PausePanel", &FixtureHud::PausePanel)
        .Field("Cash", &FixtureHud::Cash)
        .Field("TiltLabel", &FixtureHud::TiltLabel)
        .Field("Quality", &FixtureHud::Quality)
        .Field("Missing", &FixtureHud::Missing)
        .Method("PauseFtn", &FixtureHud::PauseFtn)
        .Method("ResumeFtn", &FixtureHud::ResumeFtn)
        .Method("BreakFtn", &FixtureHud::BreakFtn)
        .Method("AddCash", &FixtureHud::AddCash)
        .Method("OnNativeMessage", &FixtureHud::OnNativeMessage)
        .Method("Toast", &FixtureHud::Toast)
        .Method("OpenUrl", &FixtureHud::OpenUrl)
        .Method("Mute", &FixtureHud::Mute)
        .Method("QuitFtn", &FixtureHud::QuitFtn);
}

}  // namespace furrow
