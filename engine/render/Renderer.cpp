#include "engine/render/Renderer.hpp"

namespace furrow {

Material* Renderer::material() {
    Material* shared = sharedMaterial.get();
    if (shared == nullptr) return nullptr;
    if (instance_ != nullptr && shared == instance_.get()) return shared;
    auto copy = std::make_unique<Material>();
    copy->name = shared->name + " (Instance)";
    copy->mainTexture = shared->mainTexture;
    copy->color = shared->color;
    // A shared material assigned after an earlier copy gets a fresh copy; the old one goes.
    instance_ = std::move(copy);
    sharedMaterial = instance_.get();
    return instance_.get();
}

void Renderer::Register(Registry& r) {
    auto b = r.Type<Renderer>("Renderer");
    AddFields(b);
}

}  // namespace furrow
