/*
 * Decides what a vehicle reaching the end trigger leads to. Outside harvester scenes, or once all
 * the crop is picked, the level is completed after a short delay; otherwise the screen fades and
 * the wheat loading scene follows.
 */
#include "game/level/LevelComplete.hpp"

#include "engine/physics/Collider.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/GamePlayUI.hpp"
#include "game/level/LandChecker.hpp"
#include "game/level/fadeInOut.hpp"

namespace furrow {

namespace {
constexpr float kCompleteDelay = 0.1f;
constexpr float kLoadDelay = 1;
constexpr std::string_view kVehicleTags[] = {"GameController", "Player"};
}  // namespace

void LevelComplete::Start() {
    instance = this;
    // Only ever raises the flag; any other saved text leaves the scene's own setting in place.
    if (PlayerPrefs::GetString(SavedState::Key::secondloadTex) == SavedState::Value::flagFalse) allCropPicked = true;
}

void LevelComplete::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kVehicleTags[0]) && !other.CompareTag(kVehicleTags[1])) return;
    // No latch: every vehicle collider that enters schedules its own call.
    if (!SavedState::NameHas(SceneManager::GetActiveScene().name, SavedState::Marker::harvester) || allCropPicked) {
        Invoke("callComplete", kCompleteDelay);
        return;
    }
    // The load waits one second after the fade is started, with the HUD already hidden.
    fadeInOut::instance->FadeOut();
    GamePlayUI::instance->GamePlayGUI->SetActive(false);
    Invoke("LoadNextLevel", kLoadDelay);
    // The count belongs to the class, not to an object, so it is cleared here rather than carried
    // into the next scene.
    LandChecker::harvestCount = 0;
}

void LevelComplete::callComplete() { GamePlayUI::instance->LevelCompleteFtn(); }

void LevelComplete::LoadNextLevel() { SceneManager::LoadScene(SavedState::Scene::level8LoadWheat); }

void LevelComplete::LoadharvesterLevel() { SceneManager::LoadScene(SavedState::Scene::level8Harvester); }

void LevelComplete::Register(Registry& r) {
    r.Type<LevelComplete>("LevelComplete")
        .Field("allCropPicked", &LevelComplete::allCropPicked)
        .Method("callComplete", &LevelComplete::callComplete)
        .Method("LoadNextLevel", &LevelComplete::LoadNextLevel)
        .Method("LoadharvesterLevel", &LevelComplete::LoadharvesterLevel);
}

}  // namespace furrow
