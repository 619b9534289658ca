/*
 * Binds a RawImage's texture, colour and enabling to the names the registry knows them by.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void RawImage::Register(Registry& r) {
    r.Type<RawImage>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("color", &RawImage::color)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
