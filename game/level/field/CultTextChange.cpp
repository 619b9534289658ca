/*
 * Shows the whole-field object, then removes the single patches found by their tag.
 */
#include "game/level/field/CultTextChange.hpp"

namespace furrow {

namespace {
constexpr std::string_view kCultPatchTag = "cultFields";
}  // namespace

void CultTextChange::ChangeTexture() {
    wholeCultLand->SetActive(true);
    CultClone.clear();
    // The list is cleared and filled before the first Destroy, so a repeated call works only on
    // patches found by its own search.
    for (SceneObject* patch : SceneObject::FindAllWithTag(kCultPatchTag)) CultClone.emplace_back(patch);
    for (const Ref<SceneObject>& patch : CultClone) Object::Destroy(patch.get());
}

void CultTextChange::Register(Registry& r) {
    r.Type<CultTextChange>("CultTextChange")
        .Field("wholeCultLand", &CultTextChange::wholeCultLand)
        .Method("ChangeTexture", &CultTextChange::ChangeTexture);
}

}  // namespace furrow
