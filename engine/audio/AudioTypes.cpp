/*
 * Makes AudioClip an asset kind that Engine::GetAsset can create by name, and passes the registry
 * to AudioSource::Register.
 */
#include "engine/EngineTypes.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

void RegisterAudioTypes(Registry& r) {
    Engine::RegisterAssetKind<AudioClip>("AudioClip");
    AudioSource::Register(r);
}

}  // namespace furrow
