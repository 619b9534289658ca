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

namespace furrow {
// Stand-in until the physics layer registers its own types.
__attribute__((weak)) void RegisterPhysicsTypes(Registry&) {}
}  // namespace furrow
