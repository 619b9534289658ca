#include "game/frontend/ScreenRules.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/ButtonClick.hpp"

namespace furrow {

void ScreenRules::NormalSpeed() { Time::SetTimeScale(1.0f); }

void ScreenRules::ScheduleAnims(Component& screen) { screen.Invoke("animsDelay", 0.3f); }

void ScreenRules::SetUsable(const Ref<GameObject>& holder, bool usable) {
    Ref<Button> button = holder->GetComponent<Button>();
    button->interactable = usable;
}

bool ScreenRules::BackReleased() { return Input::GetKeyUp(KeyCode::Escape); }

void ScreenRules::PayCoins(int amount) {
    const std::int64_t sum = std::int64_t{PlayerPrefs::GetInt(SavedState::Key::vCash)} + amount;
    PlayerPrefs::SetInt(SavedState::Key::vCash,
                        static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max())));
}

void ScreenRules::ShowCash(Text& myCash) { myCash.text = std::to_string(PlayerPrefs::GetInt(SavedState::Key::vCash)); }

void ScreenRules::OpenShop(GameObject& inappDlg, GameObject& backBottom) {
    inappDlg.SetActive(true);
    backBottom.SetActive(false);
    ButtonClick::PlayClick();
}

void ScreenRules::CloseShop(GameObject& inappDlg, GameObject& backBottom) {
    backBottom.SetActive(true);
    inappDlg.SetActive(false);
    ButtonClick::PlayClick();
}

void ScreenRules::ShowNote(Component& screen, GameObject& note) {
    note.SetActive(true);
    screen.Invoke("makeitFalse", 2.0f);
}

bool ScreenRules::FlagSet(std::string_view key) {
    return PlayerPrefs::GetString(key) == SavedState::Value::flagTrue;
}

namespace {
void ShowControlTick(std::string_view mode, const ScreenRules::ControlTicks& t) {
    using Value = SavedState::Value;
    const Ref<GameObject>* tick = mode == Value::tilt       ? &t.tilt
                                  : mode == Value::steering ? &t.steer
                                  : mode == Value::buttons  ? &t.buttons
                                                            : nullptr;
    if (tick == nullptr) return;
    t.steer->SetActive(tick == &t.steer);
    t.tilt->SetActive(tick == &t.tilt);
    t.buttons->SetActive(tick == &t.buttons);
}
}  // namespace

std::string ScreenRules::ReadControlMode(const ControlTicks& ticks) {
    using Key = SavedState::Key;
    using Value = SavedState::Value;
    std::string mode = PlayerPrefs::GetString(Key::controlMode, Value::tilt);
    ShowControlTick(mode, ticks);
    if (mode == Value::tilt) PlayerPrefs::SetString(Key::controlMode, Value::tilt);
    return mode;
}

void ScreenRules::ChooseControlMode(std::string_view mode, const ControlTicks& ticks) {
    PlayerPrefs::SetString(SavedState::Key::controlMode, mode);
    ShowControlTick(mode, ticks);
    ButtonClick::PlayClick();
}

void ScreenRules::ShowOnlyGlow(std::span<const Ref<GameObject>> glows, std::size_t chosen) {
    for (std::size_t i = 0; i < glows.size(); ++i) glows[i]->SetActive(i == chosen);
}

}  // namespace furrow
