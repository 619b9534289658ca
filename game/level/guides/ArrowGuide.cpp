/*
 * Keeps one of four arrow sets visible: each handler passes Show the index of its set, and
 * Register exposes the handlers by name.
 */
#include "game/level/guides/ArrowGuide.hpp"

#include <array>

namespace furrow {

void ArrowGuide::OnStart() { instance = this; }

void ArrowGuide::Show(std::size_t shown) {
    // The order here gives the handlers' indices their meaning: Show(2) turns on unttachArrows and
    // turns off the other three.
    const std::array<Ref<SceneObject>*, 4> sets{&attachArrows, &fieldArrows, &unttachArrows, &parkArrows};
    for (std::size_t i = 0; i < sets.size(); ++i) (*sets[i])->SetActive(i == shown);
}

void ArrowGuide::attachArrowsFtn() { Show(0); }
void ArrowGuide::fieldArrowsFtn() { Show(1); }
void ArrowGuide::unAttachArrowsFtn() {
    Show(2);
    // Not part of the table above, so Show leaves it alone. It is tested first because a level may
    // leave it unset.
    if (wateringArrows) wateringArrows->SetActive(false);
}

void ArrowGuide::parkArrowsFtn() { Show(3); }

void ArrowGuide::Register(Registry& r) {
    r.Type<ArrowGuide>("ArrowGuide")
        .Field("attachArrows", &ArrowGuide::attachArrows)
        .Field("fieldArrows", &ArrowGuide::fieldArrows)
        .Field("unttachArrows", &ArrowGuide::unttachArrows)
        .Field("parkArrows", &ArrowGuide::parkArrows)
        .Field("wateringArrows", &ArrowGuide::wateringArrows)
        .Method("attachArrowsFtn", &ArrowGuide::attachArrowsFtn)
        .Method("fieldArrowsFtn", &ArrowGuide::fieldArrowsFtn)
        .Method("unAttachArrowsFtn", &ArrowGuide::unAttachArrowsFtn)
        .Method("parkArrowsFtn", &ArrowGuide::parkArrowsFtn);
}

}  // namespace furrow
