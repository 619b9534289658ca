/*
 * Adds a frame's share of the duration to the image's fill; Image's own clamp holds a full bar at
 * 1.
 */
#include "engine/ui/FillAnimation.hpp"

#include "engine/core/Core.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Image.hpp"

namespace furrow {

void FillAnimation::OnFrame() {
    // Zero or less fills at once and keeps the division below valid.
    if (duration <= 0) {
        image->SetFillAmount(1);
        return;
    }
    image->SetFillAmount(image->fillAmount() + Time::Delta() / duration);
}

void FillAnimation::Register(Registry& r) {
    r.Type<FillAnimation>("FillAnimation")
        .Field("image", &FillAnimation::image)
        .Field("duration", &FillAnimation::duration);
}

}  // namespace furrow
