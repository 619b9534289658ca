/*
 * Switches between two arrow sets, one out to the field and one back, by passing an index to Show.
 */
#include "game/level/guides/harvestArrowGuide.hpp"

#include <array>

namespace furrow {

void harvestArrowGuide::OnStart() { instance = this; }

void harvestArrowGuide::Show(std::size_t shown) {
    // Index 0 is goHarvest and 1 is parkHarvest; an index past the end would hide both.
    const std::array<Ref<SceneObject>*, 2> sets{&goHarvest, &parkHarvest};
    for (std::size_t i = 0; i < sets.size(); ++i) (*sets[i])->SetActive(i == shown);
}

void harvestArrowGuide::harvesthArrowsFtn() { Show(0); }
void harvestArrowGuide::parkArrowsFtn() { Show(1); }

void harvestArrowGuide::Register(Registry& r) {
    r.Type<harvestArrowGuide>("harvestArrowGuide")
        .Field("goHarvest", &harvestArrowGuide::goHarvest)
        .Field("parkHarvest", &harvestArrowGuide::parkHarvest)
        .Method("harvesthArrowsFtn", &harvestArrowGuide::harvesthArrowsFtn)
        .Method("parkArrowsFtn", &harvestArrowGuide::parkArrowsFtn);
}

}  // namespace furrow
