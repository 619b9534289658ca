/*
 * Steps the crop loading level through five arrow sets. Each handler hands Show a fixed index, and
 * Show switches all five objects, so the handlers can be called in any order or repeated with the
 * same result.
 */
#include "game/level/guides/LoadWheatGuide.hpp"

#include <array>

namespace furrow {

// Other code can reach the guide through instance only after this has run.
void LoadWheatGuide::OnStart() { instance = this; }

void LoadWheatGuide::Show(std::size_t shown) {
    // A new set has to be added here as well as in the handlers; the index is the position in this
    // list, so inserting in the middle shifts the later handlers' numbers.
    const std::array<Ref<SceneObject>*, 5> sets{&attachArrows, &toLandArrows, &toGarageArrows, &unAttachArrows,
                                               &parkArrows};
    for (std::size_t i = 0; i < sets.size(); ++i) (*sets[i])->SetActive(i == shown);
}

void LoadWheatGuide::attachArrowsFtn() { Show(0); }
void LoadWheatGuide::toLandArrowsFtn() { Show(1); }
void LoadWheatGuide::toStoreArrowsFtn() { Show(2); }
void LoadWheatGuide::unAttachArrowsFtn() { Show(3); }
void LoadWheatGuide::parkArrowsFtn() { Show(4); }

void LoadWheatGuide::Register(Registry& r) {
    r.Type<LoadWheatGuide>("LoadWheatGuide")
        .Field("attachArrows", &LoadWheatGuide::attachArrows)
        .Field("toLandArrows", &LoadWheatGuide::toLandArrows)
        .Field("toGarageArrows", &LoadWheatGuide::toGarageArrows)
        .Field("unAttachArrows", &LoadWheatGuide::unAttachArrows)
        .Field("parkArrows", &LoadWheatGuide::parkArrows)
        .Method("attachArrowsFtn", &LoadWheatGuide::attachArrowsFtn)
        .Method("toLandArrowsFtn", &LoadWheatGuide::toLandArrowsFtn)
        .Method("toStoreArrowsFtn", &LoadWheatGuide::toStoreArrowsFtn)
        .Method("unAttachArrowsFtn", &LoadWheatGuide::unAttachArrowsFtn)
        .Method("parkArrowsFtn", &LoadWheatGuide::parkArrowsFtn);
}

}  // namespace furrow
