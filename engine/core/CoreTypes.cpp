/*
 * Registers the transform component and makes TextAsset an asset kind known to the engine.
 */
#include "engine/EngineTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"

namespace furrow {

void RegisterCoreTypes(Registry& r) {
    r.Type<Transform>("Transform");
    Engine::RegisterAssetKind<TextAsset>("TextAsset");
}

}  // namespace furrow
