#include "game/frontend/moveToMenu.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/ButtonClick.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

void moveToMenu::Start() {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);

    const std::string sounds = PlayerPrefs::GetString(Key::sounds);
    if (sounds == Value::soundOn) {
        AudioListener::SetVolume(1.0f);
    } else if (sounds == Value::soundOff) {
        AudioListener::SetVolume(0.0f);
    } else {
        PlayerPrefs::SetString(Key::sounds, Value::soundOn);
        AudioListener::SetVolume(1.0f);
    }

    // Existence, not the value, marks a player who already had a balance (0 included).
    if (!PlayerPrefs::HasKey(Key::vCash))
        PlayerPrefs::SetInt(Key::vCash, PlayerPrefs::GetInt(Key::vCash) + SavedState::firstRunCash);

    Invoke("adsCalling", 0.3f);
}

void moveToMenu::adsCalling() {
    // The remove-ads state is only looked at; nothing here depends on it.
    [[maybe_unused]] const bool adsOff = PlayerPrefs::GetString(Key::adsShow) == Value::flagFalse;
}

void moveToMenu::loadMenu() { ButtonClick::PlayClick(); }

void moveToMenu::Register(Registry& r) {
    r.Type<moveToMenu>("moveToMenu").Method("loadMenu", &moveToMenu::loadMenu).Method("adsCalling", &moveToMenu::adsCalling);
}

}  // namespace furrow
