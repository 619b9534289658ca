/*
 * Silences the listener while this component is enabled; disabling it restores full volume only if
 * the saved setting is soundOn, so sound the player turned off stays off.
 */
#include "game/level/setSound.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {

void setSound::OnEnable() { AudioListener::SetVolume(0); }

void setSound::OnDisable() {
    if (PlayerPrefs::GetString(SavedState::Key::sounds) == SavedState::Value::soundOn) AudioListener::SetVolume(1);
}

void setSound::Register(Registry& r) { r.Type<setSound>("setSound"); }

}  // namespace furrow
