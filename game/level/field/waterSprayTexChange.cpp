/*
 * Clears patches by tag, with or without showing a whole-field object in their place. Both public
 * methods search the same tag, so each removes whatever patches carry it at that moment.
 */
#include "game/level/field/waterSprayTexChange.hpp"

namespace furrow {

namespace {
constexpr std::string_view kWaterPatchTag = "waterFields";

void DestroyPatches(std::vector<Ref<SceneObject>>& found) {
    // Drops the references of an earlier call, so only patches found now are destroyed.
    found.clear();
    for (SceneObject* patch : SceneObject::FindAllWithTag(kWaterPatchTag)) found.emplace_back(patch);
    for (const Ref<SceneObject>& patch : found) Object::Destroy(patch.get());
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
