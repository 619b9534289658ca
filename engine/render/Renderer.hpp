#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/Material.hpp"

namespace furrow {

// Draws its object with a material (headless: the state is kept, nothing is drawn).
class Renderer : public Component {
public:
    Ref<Material> sharedMaterial;

    // This renderer's own copy of the shared material, made on first access and named
    // "<name> (Instance)"; from then on sharedMaterial reads as that copy. Changing it leaves the
    // original asset and every other renderer alone. Null without a shared material.
    Material* material();

    bool IsDrawn() const { return activeAndEnabled(); }

    static void Register(Registry& r);

protected:
    template <class T>
    static void AddFields(TypeBuilder<T>& b) {
        b.Field("sharedMaterial", &Renderer::sharedMaterial).Method("SetEnabled", &Component::SetEnabled);
    }

private:
    std::unique_ptr<Material> instance_;
};

}  // namespace furrow
