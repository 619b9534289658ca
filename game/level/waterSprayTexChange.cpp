/*
 * Destroys field patches found by tag; ChangeWaterTex first switches on the wholeWaterTex object
 * that takes their place.
 */
#include "game/level/waterSprayTexChange.hpp"

namespace furrow {

namespace {
constexpr std::string_view kWaterPatchTag = "waterFields";

// Looks the patches up at each call, so those laid since the last one are included. All references
// are gathered before the first Destroy, and finding none does nothing.
void DestroyPatches(std::vector<Ref<GameObject>>& found) {
    found.clear();
    for (GameObject* patch : GameObject::FindGameObjectsWithTag(kWaterPatchTag)) found.emplace_back(patch);
    for (const Ref<GameObject>& patch : found) Object::Destroy(patch.get());
}
}  // namespace

void waterSprayTexChange::ChangeWaterTex() {
    wholeWaterTex->SetActive(true);
    DestroyPatches(waterObj);
}

void waterSprayTexChange::removeSprayTex() { DestroyPatches(sprayObj); }

void waterSprayTexChange::Register(Registry& r) {
    r.Type<waterSprayTexChange>("waterSprayTexChange")
        .Field("wholeWaterTex", &waterSprayTexChange::wholeWaterTex)
        .Method("ChangeWaterTex", &waterSprayTexChange::ChangeWaterTex)
        .Method("removeSprayTex", &waterSprayTexChange::removeSprayTex);
}

}  // namespace furrow
