/*
 * Swaps the separate cultivated patches for one whole field: the whole land is shown, then the
 * tagged patches are collected and destroyed.
 */
#include "game/level/CultTextChange.hpp"

namespace furrow {

namespace {
constexpr std::string_view kCultPatchTag = "cultFields";
}  // namespace

void CultTextChange::ChangeTexture() {
    wholeCultLand->SetActive(true);
    // Drops the references of an earlier call, so only patches found now are destroyed.
    CultClone.clear();
    for (GameObject* patch : GameObject::FindGameObjectsWithTag(kCultPatchTag)) CultClone.emplace_back(patch);
    for (const Ref<GameObject>& patch : CultClone) Object::Destroy(patch.get());
}

void CultTextChange::Register(Registry& r) {
    r.Type<CultTextChange>("CultTextChange")
        .Field("wholeCultLand", &CultTextChange::wholeCultLand)
        .Method("ChangeTexture", &CultTextChange::ChangeTexture);
}

}  // namespace furrow
