/*
 * Keeps a shared list of enabled cameras, which OnEnable fills and OnDisable empties, so that
 * main() can search it in enable order for the tagged one.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>

#include "engine/core/Registry.hpp"

namespace furrow {

std::vector<Ref<Camera>>& Camera::Enabled() {
    // Built on first use, so no other static's construction order matters.
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

Camera* Camera::main() {
    auto& cams = Enabled();
    // Entries of destroyed cameras read empty; drop them here rather than trusting OnDisable.
    std::erase_if(cams, [](const Ref<Camera>& c) { return c.get() == nullptr; });
    for (const Ref<Camera>& ref : cams) {
        Camera* c = ref.get();
        // Never null here: the erase above removed the empty entries.
        if (c->activeAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

void Camera::OnEnable() {
    auto& cams = Enabled();
    // The search keeps a camera enabled twice from being listed twice.
    if (std::find(cams.begin(), cams.end(), Ref<Camera>(this)) == cams.end()) cams.emplace_back(this);
}

void Camera::OnDisable() {
    auto& cams = Enabled();
    std::erase_if(cams, [this](const Ref<Camera>& c) { return c.get() == this || c.get() == nullptr; });
}

void Camera::Register(Registry& r) {
    r.Type<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("depth", &Camera::depth)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
