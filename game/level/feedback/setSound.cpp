/*
 * Mutes the master volume when enabled; disabling sets it back to 1 only if the saved sound
 * setting is on.
 */
#include "game/level/feedback/setSound.hpp"

#include "engine/audio/Audio.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {

void setSound::OnEnable() { Audio::SetMasterVolume(0); }

void setSound::OnDisable() {
    if (KeyStore::GetText(SavedState::Key::sounds) == SavedState::Value::soundOn) Audio::SetMasterVolume(1);
}

void setSound::Register(Registry& r) { r.Type<setSound>("setSound"); }

}  // namespace furrow
