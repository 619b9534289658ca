/*
 * Registers the render side in one call: Texture and Material as named asset kinds, then the four
 * component types, each through its own Register with the given registry.
 */
#include "engine/EngineTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace furrow {

void RegisterRenderTypes(Registry& r) {
    Engine::RegisterAssetKind<Texture>("Texture");
    Engine::RegisterAssetKind<Material>("Material");
    Camera::Register(r);
    Renderer::Register(r);
    MeshRenderer::Register(r);
    Light::Register(r);
}

}  // namespace furrow
