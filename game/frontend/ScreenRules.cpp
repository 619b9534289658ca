/*
 * Holds the steps that several menu screens have in common, from the normal-speed start to the
 * cash text, the shop dialog and the control-mode ticks. The functions keep no state of their own:
 * they read and write the key store and switch the objects that the calling screen passes in.
 * Delayed steps return to that screen by method name, so a caller of ScheduleAnims or ShowNote
 * needs "animsDelay" or "makeitFalse".
 */
#include "game/frontend/ScreenRules.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"

namespace furrow {

void ScreenRules::NormalSpeed() { Time::SetScale(1.0f); }

void ScreenRules::ScheduleAnims(Component& screen) { screen.CallLater("animsDelay", 0.3f); }

void ScreenRules::SetUsable(const Ref<SceneObject>& holder, bool usable) {
    // The holder must carry a Button, because the result of the lookup is used at once.
    Ref<Button> button = holder->GetComponent<Button>();
    button->interactable = usable;
}

bool ScreenRules::BackReleased() { return Input::BackReleased(); }

void ScreenRules::PayCoins(int amount) {
    // Added in 64 bits so the sum cannot overflow before the clamp: 2147483000 plus 1000 is stored
    // as 2147483647.
    const std::int64_t sum = std::int64_t{KeyStore::GetInt(SavedState::Key::vCash)} + amount;
    KeyStore::SetInt(SavedState::Key::vCash,
                        static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max())));
}

void ScreenRules::ShowCash(Text& myCash) { myCash.text = std::to_string(KeyStore::GetInt(SavedState::Key::vCash)); }

void ScreenRules::OpenShop(SceneObject& inappDlg, SceneObject& backBottom) {
    inappDlg.SetActive(true);
    backBottom.SetActive(false);
    ButtonClick::PlayClick();
}

void ScreenRules::CloseShop(SceneObject& inappDlg, SceneObject& backBottom) {
    backBottom.SetActive(true);
    inappDlg.SetActive(false);
    ButtonClick::PlayClick();
}

void ScreenRules::ShowNote(Component& screen, SceneObject& note) {
    note.SetActive(true);
    screen.CallLater("makeitFalse", 2.0f);
}

bool ScreenRules::FlagSet(std::string_view key) {
    return KeyStore::GetText(key) == SavedState::Value::flagTrue;
}

namespace {
void ShowControlTick(std::string_view mode, const ScreenRules::ControlTicks& t) {
    using Value = SavedState::Value;
    // Points at the caller's own handle, so the three address comparisons below turn on one tick
    // and turn off the other two.
    const Ref<SceneObject>* tick = mode == Value::tilt       ? &t.tilt
                                  : mode == Value::steering ? &t.steer
                                  : mode == Value::buttons  ? &t.buttons
                                                            : nullptr;
    // An unknown mode leaves all three ticks as they were.
    if (tick == nullptr) return;
    t.steer->SetActive(tick == &t.steer);
    t.tilt->SetActive(tick == &t.tilt);
    t.buttons->SetActive(tick == &t.buttons);
}
}  // namespace

std::string ScreenRules::ReadControlMode(const ControlTicks& ticks) {
    using Key = SavedState::Key;
    using Value = SavedState::Value;
    std::string mode = KeyStore::GetText(Key::controlMode, Value::tilt);
    ShowControlTick(mode, ticks);
    // Stores the default when the key was absent, so later reads that pass no default also get
    // "Tilt". An unknown mode stays stored as it is.
    if (mode == Value::tilt) KeyStore::SetText(Key::controlMode, Value::tilt);
    return mode;
}

void ScreenRules::ChooseControlMode(std::string_view mode, const ControlTicks& ticks) {
    KeyStore::SetText(SavedState::Key::controlMode, mode);
    ShowControlTick(mode, ticks);
    ButtonClick::PlayClick();
}

void ScreenRules::ShowOnlyGlow(std::span<const Ref<SceneObject>> glows, std::size_t chosen) {
    // An index past the end hides every glow.
    for (std::size_t i = 0; i < glows.size(); ++i) glows[i]->SetActive(i == chosen);
}

}  // namespace furrow
