#include "engine/core/Registry.hpp"
#include "game/GameTypes.hpp"
#include "game/level/ButtonClick.hpp"
#include "game/level/FuelingTractor.hpp"
#include "game/level/GamePlayUI.hpp"
#include "game/level/LevelVehicleHooks.hpp"
#include "game/level/VehicleAdditions.hpp"
#include "game/level/blink.hpp"
#include "game/level/fadeInOut.hpp"
#include "game/level/setSound.hpp"
#include "game/level/tractorSelection.hpp"
// Field chain: vehicle variants, attach and detach, field work, countdown, crop dressing, intro.
#include "game/level/AttachChecker.hpp"
#include "game/level/CropManager.hpp"
#include "game/level/CultTextChange.hpp"
#include "game/level/CultvtrMove.hpp"
#include "game/level/GameController.hpp"
#include "game/level/LandChecker.hpp"
#include "game/level/LevelComplete.hpp"
#include "game/level/LevelsTimer.hpp"
#include "game/level/WaypointCues.hpp"
#include "game/level/backBodyDetach.hpp"
#include "game/level/camFly.hpp"
#include "game/level/camSetting1Level.hpp"
#include "game/level/cameraSetterCorn.hpp"
#include "game/level/detachChecker.hpp"
#include "game/level/homeButton.hpp"
#include "game/level/ifcorn.hpp"
#include "game/level/instCFields.hpp"
#include "game/level/secondLoadText.hpp"
#include "game/level/secondText.hpp"
#include "game/level/seedEffect.hpp"
#include "game/level/sprayEffect.hpp"
#include "game/level/villObjChecker.hpp"
#include "game/level/waterEffect.hpp"
#include "game/level/waterSprayTexChange.hpp"
#include "game/level/wheatandcorn.hpp"
// Fuel, water and unloading stations.
#include "game/level/FuelingTractor1.hpp"
#include "game/level/fillWaterTrig.hpp"
#include "game/level/removeBags.hpp"

// Workers, walkers and guide arrows.
#include "game/level/ArrowGuide.hpp"
#include "game/level/LoadWheatGuide.hpp"
#include "game/level/PatrolBehavior.hpp"
#include "game/level/PickerManager.hpp"
#include "game/level/farmerPickSetter.hpp"
#include "game/level/harvestArrowGuide.hpp"
#include "game/level/horseArrowGuide.hpp"
#include "game/level/patrolArrowGuide.hpp"
#include "game/level/sellwheatGuide.hpp"
// Combine harvester and horse cart.
#include "game/level/H_headMove.hpp"
#include "game/level/destroyChecker.hpp"
#include "game/level/harvesterChecker.hpp"
#include "game/level/horseAnimations.hpp"
#include "game/level/horseControlChecker.hpp"
#include "game/level/reelerRotate.hpp"

namespace furrow {

void RegisterLevelTypes(Registry& r) {
    ButtonClick::Register(r);
    fadeInOut::Register(r);
    setSound::Register(r);
    blink::Register(r);
    GamePlayUI::Register(r);
    tractorSelection::Register(r);
    VehicleAdditions::Register(r);
    // The game's vehicle rules hold for every scene of the process, so they go in with the types.
    LevelVehicleHooks::Install();
    FuelingTractor::Register(r);
    // Field chain.
    GameController::Register(r);
    AttachChecker::Register(r);
    detachChecker::Register(r);
    backBodyDetach::Register(r);
    CultvtrMove::Register(r);
    LandChecker::Register(r);
    instCFields::Register(r);
    CultTextChange::Register(r);
    waterSprayTexChange::Register(r);
    seedEffect::Register(r);
    sprayEffect::Register(r);
    waterEffect::Register(r);
    LevelsTimer::Register(r);
    LevelComplete::Register(r);
    homeButton::Register(r);
    CropManager::Register(r);
    wheatandcorn::Register(r);
    ifcorn::Register(r);
    villObjChecker::Register(r);
    secondLoadText::Register(r);
    secondText::Register(r);
    camSetting1Level::Register(r);
    camFly::Register(r);
    cameraSetterCorn::Register(r);
    WaypointCues::Register(r);
    // Fuel, water and unloading stations.
    FuelingTractor1::Register(r);
    fillWaterTrig::Register(r);
    removeBags::Register(r);
    // Workers, walkers and guide arrows.
    PickerManager::Register(r);
    farmerPickSetter::Register(r);
    PatrolBehavior::Register(r);
    ArrowGuide::Register(r);
    LoadWheatGuide::Register(r);
    sellwheatGuide::Register(r);
    harvestArrowGuide::Register(r);
    horseArrowGuide::Register(r);
    patrolArrowGuide::Register(r);
    // Combine harvester and horse cart.
    H_headMove::Register(r);
    reelerRotate::Register(r);
    harvesterChecker::Register(r);
    destroyChecker::Register(r);
    horseAnimations::Register(r);
    horseControlChecker::Register(r);
}

}  // namespace furrow
