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
}

}  // namespace furrow
