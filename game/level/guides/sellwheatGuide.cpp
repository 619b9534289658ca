/*
 * Leads the player through the selling level by showing one of five arrow sets. The handlers
 * differ only in the index they pass to Show, and they are reached by their registered names, as
 * this guide keeps no static instance.
 */
#include "game/level/guides/sellwheatGuide.hpp"

#include <array>

namespace furrow {

void sellwheatGuide::Show(std::size_t shown) {
    // Shop comes before store here, so Show(1) is the shop and Show(2) the store. Reordering the
    // list without the handlers would point the player to the wrong place.
    const std::array<Ref<SceneObject>*, 5> sets{&attachArrows, &toShopArrows, &toStoreArrows, &unAttachArrows,
                                               &parkArrows};
    for (std::size_t i = 0; i < sets.size(); ++i) (*sets[i])->SetActive(i == shown);
}

void sellwheatGuide::attachArrowsFtn() { Show(0); }
void sellwheatGuide::toShopArrowsFtn() { Show(1); }
void sellwheatGuide::toStoreArrowsFtn() { Show(2); }
void sellwheatGuide::unAttachArrowsFtn() { Show(3); }
void sellwheatGuide::parkArrowsFtn() { Show(4); }

void sellwheatGuide::Register(Registry& r) {
    r.Type<sellwheatGuide>("sellwheatGuide")
        .Field("attachArrows", &sellwheatGuide::attachArrows)
        .Field("toShopArrows", &sellwheatGuide::toShopArrows)
        .Field("toStoreArrows", &sellwheatGuide::toStoreArrows)
        .Field("unAttachArrows", &sellwheatGuide::unAttachArrows)
        .Field("parkArrows", &sellwheatGuide::parkArrows)
        .Method("attachArrowsFtn", &sellwheatGuide::attachArrowsFtn)
        .Method("toShopArrowsFtn", &sellwheatGuide::toShopArrowsFtn)
        .Method("toStoreArrowsFtn", &sellwheatGuide::toStoreArrowsFtn)
        .Method("unAttachArrowsFtn", &sellwheatGuide::unAttachArrowsFtn)
        .Method("parkArrowsFtn", &sellwheatGuide::parkArrowsFtn);
}

}  // namespace furrow
