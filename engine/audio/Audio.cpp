/*
 * Reads and writes the current engine's master volume, so an engine must exist.
 */
#include "engine/audio/Audio.hpp"

#include "engine/core/Engine.hpp"

namespace furrow {

float Audio::MasterVolume() { return Engine::Current()->masterVolume(); }

void Audio::SetMasterVolume(float v) { Engine::Current()->SetMasterVolume(v); }

}  // namespace furrow
