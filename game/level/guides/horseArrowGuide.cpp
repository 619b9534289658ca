/*
 * Moves the horse cart levels between five arrow sets through one shared routine. The handlers
 * hold no state: the visible set is simply the one last asked for, and until the first call the
 * objects keep the state the scene gave them.
 */
#include "game/level/guides/horseArrowGuide.hpp"

#include <array>

namespace furrow {

void horseArrowGuide::OnStart() { instance = this; }

void horseArrowGuide::Show(std::size_t shown) {
    // Holds pointers to the fields, so the loop works on the guide's own references. The positions
    // must match the numbers below: Show(1) leaves toStoreArrows on and the rest off.
    const std::array<Ref<SceneObject>*, 5> sets{&attachArrows, &toStoreArrows, &toGarageArrows,
                                               &unAttachArrows, &parkArrows};
    for (std::size_t i = 0; i < sets.size(); ++i) (*sets[i])->SetActive(i == shown);
}

void horseArrowGuide::attachArrowsFtn() { Show(0); }
void horseArrowGuide::toStoreArrowsFtn() { Show(1); }
void horseArrowGuide::toGarageArrowsFtn() { Show(2); }
void horseArrowGuide::unAttachArrowsFtn() { Show(3); }
void horseArrowGuide::parkArrowsFtn() { Show(4); }

void horseArrowGuide::Register(Registry& r) {
    r.Type<horseArrowGuide>("horseArrowGuide")
        .Field("attachArrows", &horseArrowGuide::attachArrows)
        .Field("toStoreArrows", &horseArrowGuide::toStoreArrows)
        .Field("toGarageArrows", &horseArrowGuide::toGarageArrows)
        .Field("unAttachArrows", &horseArrowGuide::unAttachArrows)
        .Field("parkArrows", &horseArrowGuide::parkArrows)
        .Method("attachArrowsFtn", &horseArrowGuide::attachArrowsFtn)
        .Method("toStoreArrowsFtn", &horseArrowGuide::toStoreArrowsFtn)
        .Method("toGarageArrowsFtn", &horseArrowGuide::toGarageArrowsFtn)
        .Method("unAttachArrowsFtn", &horseArrowGuide::unAttachArrowsFtn)
        .Method("parkArrowsFtn", &horseArrowGuide::parkArrowsFtn);
}

}  // namespace furrow
