#pragma once

namespace furrow {

class Registry;

// One list per layer; each sub-list registers its folder's component classes and asset kinds.
void RegisterEngineTypes(Registry& r);
void RegisterCoreTypes(Registry& r);
void RegisterUiTypes(Registry& r);
void RegisterAudioTypes(Registry& r);
void RegisterAnimTypes(Registry& r);
void RegisterRenderTypes(Registry& r);
void RegisterPhysicsTypes(Registry& r);

}  // namespace furrow
