#include "game/frontend/moveToMenu.hpp"

#include "engine/audio/Audio.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

void moveToMenu::OnStart() {
    App::SetScreenSleep(ScreenSleep::Never);

    const std::string sounds = KeyStore::GetText(Key::sounds);
    if (sounds == Value::soundOn) {
        Audio::SetMasterVolume(1.0f);
    } else if (sounds == Value::soundOff) {
        Audio::SetMasterVolume(0.0f);
    } else {
        KeyStore::SetText(Key::sounds, Value::soundOn);
        Audio::SetMasterVolume(1.0f);
    }

    // Existence, not the value, marks a player who already had a balance (0 included).
    if (!KeyStore::Has(Key::vCash))
        KeyStore::SetInt(Key::vCash, KeyStore::GetInt(Key::vCash) + SavedState::firstRunCash);

    CallLater("adsCalling", 0.3f);
}

void moveToMenu::adsCalling() {
    // The remove-ads state is only looked at; nothing here depends on it.
    [[maybe_unused]] const bool adsOff = KeyStore::GetText(Key::adsShow) == Value::flagFalse;
}

void moveToMenu::loadMenu() { ButtonClick::PlayClick(); }

void moveToMenu::Register(Registry& r) {
    r.Type<moveToMenu>("moveToMenu").Method("loadMenu", &moveToMenu::loadMenu).Method("adsCalling", &moveToMenu::adsCalling);
}

}  // namespace furrow
