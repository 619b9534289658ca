#include "tests/player/FixtureHud.hpp"

#include <fmt/format.h>

#include "engine/core/Trace.hpp"

namespace furrow {

void FixtureHud::Start() {
    if (Quality) Quality->AddListener([](int v) { PlayerPrefs::SetInt("quality", v); });
}

void FixtureHud::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (PausePanel->activeSelf())
            ResumeFtn();
        else
            PauseFtn();
    }
    if (TiltLabel) TiltLabel->text = fmt::format("{:.1f}", Input::acceleration().x);
}

void FixtureHud::PauseFtn() {
    PausePanel->SetActive(true);
    Time::SetTimeScale(0.000001f);
    PlayerPrefs::SetInt("paused", 1);
    Debug::Log("paused");
}

void FixtureHud::ResumeFtn() {
    PausePanel->SetActive(false);
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt("paused", 0);
}

void FixtureHud::BreakFtn() { Missing->SetActive(true); }

void FixtureHud::AddCash(int amount) {
    const int cash = PlayerPrefs::GetInt("v_Cash") + amount;
    PlayerPrefs::SetInt("v_Cash", cash);
    Cash->text = std::to_string(cash);
}

void FixtureHud::OnNativeMessage(const std::string& text) { Cash->text = "native:" + text; }

void FixtureHud::Toast(const std::string& text) {
    Engine* e = Engine::Current();
    if (e->trace().Listening())
        e->trace().Emit(TraceEvent{TraceKind::Toast, e->time(), text, {}, 0, true, this});
}

void FixtureHud::OpenUrl(const std::string& url) { Application::OpenURL(url); }

void FixtureHud::Mute() { Engine::Current()->SetMasterVolume(0); }

void FixtureHud::QuitFtn() { Application::Quit(); }

void FixtureHud::Register(Registry& r) {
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
