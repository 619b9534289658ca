/*
 * Exposes the engine's master volume through static calls, so listeners share one value.
 * Registration binds no fields.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

float AudioListener::volume() { return Engine::Current()->masterVolume(); }

void AudioListener::SetVolume(float v) { Engine::Current()->SetMasterVolume(v); }

void AudioListener::Register(Registry& r) { r.Type<AudioListener>("AudioListener"); }

}  // namespace furrow
