/*
 * Lets the player pick a control mode, then loads the scene of the saved level. The start restores
 * normal speed and shows the tick of the saved mode, and the three mode buttons save a new mode
 * through ScreenRules. Next turns the level index into a build index and starts a routine that
 * moves the slider frame by frame. The back key and the back button both return to the level
 * screen.
 */
#include "game/frontend/controlSelection.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Slider.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/frontend/ScreenRules.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/fuel/FuelingTractor.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

namespace {
// The engine reports a load as 0.9 once the scene is ready; the bar is full from there on.
constexpr float kReadyProgress = 0.9f;
}  // namespace

void controlSelection::OnStart() {
    Time::SetScale(1.0f);
    controlSelect();
    CallLater("animsDelay", 0.3f);
}

void controlSelection::OnFrame() {
    if (ScreenRules::BackReleased()) {
        Scenes::Load(SavedState::Scene::levelsSelection);
        ButtonClick::PlayClick();
    }
}

void controlSelection::controlSelect() {
    // The braces fill steer, tilt and buttons in that order. All three have the same type, so a
    // swapped pair would still compile but show the wrong tick. The mode buttons below depend on
    // the same order.
    controlMode = ScreenRules::ReadControlMode({steerTick, tiltTick, buttonsTick});
}

void controlSelection::SteeringBtnFtn() { ScreenRules::ChooseControlMode(Value::steering, {steerTick, tiltTick, buttonsTick}); }

void controlSelection::TiltBtnFtn() { ScreenRules::ChooseControlMode(Value::tilt, {steerTick, tiltTick, buttonsTick}); }

void controlSelection::ButtonsBtnFtn() { ScreenRules::ChooseControlMode(Value::buttons, {steerTick, tiltTick, buttonsTick}); }

void controlSelection::nextBtnFtn() {
    const int level = KeyStore::GetInt(Key::currentLevel);
    // Level 0 gives build index 5 and level 8 gives 14; an index outside 0..8 gives -1 and starts
    // no load.
    const int buildIndex = SavedState::LevelBuildIndex(level);
    if (buildIndex >= 0) {
        loadLevel(buildIndex);
        // A fresh road into the first level: no fuelling has begun.
        if (level == 0) FuelingTractor::fuelingStart = false;
    }
    loadingimg->SetActive(true);
    ButtonClick::PlayClick();
}

void controlSelection::BackBtnFtn() {
    Scenes::Load(SavedState::Scene::levelsSelection);
    ButtonClick::PlayClick();
}

void controlSelection::animsDelay() {}

void controlSelection::loadLevel(int sceneIndex) { StartRoutine(LoadAsync(sceneIndex)); }

Routine controlSelection::LoadAsync(int sceneIndex) {
    SceneLoad* op = Scenes::LoadAsync(sceneIndex);
    while (!op->done) {
        // Progress is scaled so that 0.9 fills the bar: 0.45 shows as 0.5, and the clamp holds
        // anything above 0.9 at 1.
        progressSlider->SetValue(std::clamp(op->progress / kReadyProgress, 0.0f, 1.0f));
        // Gives the frame back to the engine; without this wait the loop would spin inside a
        // single frame.
        co_await NextFrame{};
    }
}

void controlSelection::Register(Registry& r) {
    r.Type<controlSelection>("controlSelection")
        .Field("progressSlider", &controlSelection::progressSlider)
        .Field("steerTick", &controlSelection::steerTick)
        .Field("tiltTick", &controlSelection::tiltTick)
        .Field("buttonsTick", &controlSelection::buttonsTick)
        .Field("loadingimg", &controlSelection::loadingimg)
        .Field("uiAnims", &controlSelection::uiAnims)
        .Method("SteeringBtnFtn", &controlSelection::SteeringBtnFtn)
        .Method("TiltBtnFtn", &controlSelection::TiltBtnFtn)
        .Method("ButtonsBtnFtn", &controlSelection::ButtonsBtnFtn)
        .Method("nextBtnFtn", &controlSelection::nextBtnFtn)
        .Method("BackBtnFtn", &controlSelection::BackBtnFtn)
        .Method("controlSelect", &controlSelection::controlSelect)
        .Method("animsDelay", &controlSelection::animsDelay)
        .Method("loadLevel", &controlSelection::loadLevel);
}

}  // namespace furrow
