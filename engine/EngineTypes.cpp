/*
 * Registers the types of all six engine layers in one call on the given registry.
 */
#include "engine/EngineTypes.hpp"

namespace furrow {

void RegisterEngineTypes(Registry& r) {
    RegisterCoreTypes(r);
    RegisterUiTypes(r);
    RegisterAudioTypes(r);
    RegisterAnimTypes(r);
    RegisterRenderTypes(r);
    RegisterPhysicsTypes(r);
}

}  // namespace furrow
