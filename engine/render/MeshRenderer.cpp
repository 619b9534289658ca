/*
 * Registers the type with the fields that Renderer::AddFields supplies.
 */
#include "engine/render/MeshRenderer.hpp"

namespace furrow {

void MeshRenderer::Register(Registry& r) {
    auto b = r.Type<MeshRenderer>("MeshRenderer");
    AddFields(b);
}

}  // namespace furrow
