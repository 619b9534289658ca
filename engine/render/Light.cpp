/*
 * Exposes a light's intensity, color and enabled switch to the registry by name.
 */
#include "engine/render/Light.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void Light::Register(Registry& r) {
    r.Type<Light>("Light")
        .Field("intensity", &Light::intensity)
        .Field("color", &Light::color)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
