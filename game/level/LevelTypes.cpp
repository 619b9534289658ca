/*
 * Enters the level's component types into the registry through a single function and installs the
 * game's vehicle rules along with them. Each class describes itself in its own static Register, so
 * this code holds just the list of types and no field or method names. The calls run in sequence
 * on the same registry, grouped by the part of the level they serve.
 */
#include "engine/core/Registry.hpp"
#include "game/GameTypes.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/fuel/FuelingTractor.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/LevelVehicleHooks.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/feedback/blink.hpp"
#include "game/level/feedback/fadeInOut.hpp"
#include "game/level/feedback/setSound.hpp"
#include "game/level/vehicles/tractorSelection.hpp"
// Field chain: vehicle variants, attach and detach, field work, countdown, crop dressing, intro.
#include "game/level/attach/AttachChecker.hpp"
#include "game/level/dressing/CropManager.hpp"
#include "game/level/field/CultTextChange.hpp"
#include "game/level/attach/CultvtrMove.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/field/LandChecker.hpp"
#include "game/level/hud/LevelComplete.hpp"
#include "game/level/hud/LevelsTimer.hpp"
#include "game/level/workers/WaypointCues.hpp"
#include "game/level/attach/backBodyDetach.hpp"
#include "game/level/intro/camFly.hpp"
#include "game/level/intro/camSetting1Level.hpp"
#include "game/level/intro/cameraSetterCorn.hpp"
#include "game/level/attach/detachChecker.hpp"
#include "game/level/hud/homeButton.hpp"
#include "game/level/dressing/ifcorn.hpp"
#include "game/level/field/instCFields.hpp"
#include "game/level/dressing/secondLoadText.hpp"
#include "game/level/dressing/secondText.hpp"
#include "game/level/field/seedEffect.hpp"
#include "game/level/field/sprayEffect.hpp"
#include "game/level/dressing/villObjChecker.hpp"
#include "game/level/field/waterEffect.hpp"
#include "game/level/field/waterSprayTexChange.hpp"
#include "game/level/dressing/wheatandcorn.hpp"
// Fuel, water and unloading stations.
#include "game/level/fuel/FuelingTractor1.hpp"
#include "game/level/water/fillWaterTrig.hpp"
#include "game/level/water/removeBags.hpp"

// Workers, walkers and guide arrows.
#include "game/level/guides/ArrowGuide.hpp"
#include "game/level/guides/LoadWheatGuide.hpp"
#include "game/level/walkers/PatrolBehavior.hpp"
#include "game/level/workers/PickerManager.hpp"
#include "game/level/workers/farmerPickSetter.hpp"
#include "game/level/guides/harvestArrowGuide.hpp"
#include "game/level/guides/horseArrowGuide.hpp"
#include "game/level/guides/patrolArrowGuide.hpp"
#include "game/level/guides/sellwheatGuide.hpp"
// Combine harvester and horse cart.
#include "game/level/combine/H_headMove.hpp"
#include "game/level/combine/destroyChecker.hpp"
#include "game/level/combine/harvesterChecker.hpp"
#include "game/level/horse/horseAnimations.hpp"
#include "game/level/horse/horseControlChecker.hpp"
#include "game/level/combine/reelerRotate.hpp"

namespace furrow {

// The caller keeps the registry, which is passed by reference from one Register to the next. Call
// this once per process, before scenes that use these types are loaded, as the vehicle rules are
// installed in the same pass.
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
    // A separate type from FuelingTractor1 below; each has its own entry. The class-wide
    // fuelingStart flag is not among the registered fields, so it is handled in code alone.
    FuelingTractor::Register(r);
    // Field chain.
    GameController::Register(r);
    AttachChecker::Register(r);
    detachChecker::Register(r);
    backBodyDetach::Register(r);
    CultvtrMove::Register(r);
    LandChecker::Register(r);
    instCFields::Register(r);
    // Enters ChangeTexture by name, together with the whole-land object it shows.
    CultTextChange::Register(r);
    waterSprayTexChange::Register(r);
    seedEffect::Register(r);
    sprayEffect::Register(r);
    waterEffect::Register(r);
    LevelsTimer::Register(r);
    // Its entry includes callComplete and LoadNextLevel, the two names that the class itself hands
    // to Invoke after a vehicle arrives.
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
    // A new level type needs its include above and its own line in this function; the include
    // alone registers nothing.
    horseControlChecker::Register(r);
}

}  // namespace furrow
