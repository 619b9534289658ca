/*
 * Shows either the arrows to the fuel station or those back to the garage. It publishes no
 * instance, so callers need a reference or the registered names.
 */
#include "game/level/guides/patrolArrowGuide.hpp"

#include <array>

namespace furrow {

void patrolArrowGuide::Show(std::size_t shown) {
    // Index 0 is the way out, 1 the way back; both are written on each call.
    const std::array<Ref<SceneObject>*, 2> sets{&attachArrows, &comeBackArrows};
    for (std::size_t i = 0; i < sets.size(); ++i) (*sets[i])->SetActive(i == shown);
}

void patrolArrowGuide::fillFuelArrowsFtn() { Show(0); }
void patrolArrowGuide::gotGarageArrowsFtn() { Show(1); }

void patrolArrowGuide::Register(Registry& r) {
    r.Type<patrolArrowGuide>("patrolArrowGuide")
        .Field("attachArrows", &patrolArrowGuide::attachArrows)
        .Field("comeBackArrows", &patrolArrowGuide::comeBackArrows)
        .Method("fillFuelArrowsFtn", &patrolArrowGuide::fillFuelArrowsFtn)
        .Method("gotGarageArrowsFtn", &patrolArrowGuide::gotGarageArrowsFtn);
}

}  // namespace furrow
