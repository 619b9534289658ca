/*
 * Binds Image's fields and setters to registry names; fillAmount binds the raw member, so the
 * getter has to clamp what arrives that way.
 */
#include "engine/ui/Image.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void Image::Register(Registry& r) {
    r.Type<Image>("Image")
        .Field("color", &Image::color)
        .Field("sprite", &Image::sprite)
        .Field("blocksPresses", &Image::blocksPresses)
        .Field("fillAmount", &Image::fillAmount_)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
