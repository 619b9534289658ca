/*
 * Turns a vehicle entering the trigger into one of two delayed calls: the completion panel, or a
 * fade followed by the load of the wheat loading scene. The choice rests on allCropPicked, which
 * this trigger consults only in scenes whose name carries the harvester marker. GamePlayUI,
 * fadeInOut and LandChecker are reached through static members, so the first two must have set
 * their instance before a vehicle arrives.
 */
#include "game/level/hud/LevelComplete.hpp"

#include "engine/physics/Collider.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/field/LandChecker.hpp"
#include "game/level/feedback/fadeInOut.hpp"

namespace furrow {

namespace {
constexpr float kCompleteDelay = 0.1f;
constexpr float kLoadDelay = 1;
constexpr std::string_view kVehicleTags[] = {"GameController", "Player"};
}  // namespace

void LevelComplete::OnStart() {
    instance = this;
    // The stored flag reads the other way round: flagFalse is what marks the crop as picked. Any
    // other value leaves the field as it was, since nothing here clears it.
    if (KeyStore::GetText(SavedState::Key::secondloadTex) == SavedState::Value::flagFalse) allCropPicked = true;
}

void LevelComplete::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kVehicleTags[0]) && !other.CompareTag(kVehicleTags[1])) return;
    // No latch: every vehicle collider that enters schedules its own call.
    if (!SavedState::NameHas(Scenes::Active().name, SavedState::Marker::harvester) || allCropPicked) {
        CallLater("callComplete", kCompleteDelay);
        return;
    }
    fadeInOut::instance->FadeOut();
    GamePlayUI::instance->GamePlayGUI->SetActive(false);
    CallLater("LoadNextLevel", kLoadDelay);
    // The count is static and would outlive the scene change, so it is zeroed before the next
    // scene loads.
    LandChecker::harvestCount = 0;
}

void LevelComplete::callComplete() { GamePlayUI::instance->LevelCompleteFtn(); }

void LevelComplete::LoadNextLevel() { Scenes::Load(SavedState::Scene::level8LoadWheat); }

void LevelComplete::LoadharvesterLevel() { Scenes::Load(SavedState::Scene::level8Harvester); }

void LevelComplete::Register(Registry& r) {
    r.Type<LevelComplete>("LevelComplete")
        .Field("allCropPicked", &LevelComplete::allCropPicked)
        .Method("callComplete", &LevelComplete::callComplete)
        .Method("LoadNextLevel", &LevelComplete::LoadNextLevel)
        .Method("LoadharvesterLevel", &LevelComplete::LoadharvesterLevel);
}

}  // namespace furrow
