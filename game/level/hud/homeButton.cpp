/*
 * Hides its own object, brings the vehicle HUD back and then fails the level through GamePlayUI,
 * the same ending as LevelsTimer::rewardedVideoClose.
 */
#include "game/level/hud/homeButton.hpp"

#include "game/level/vehicles/GameController.hpp"
#include "game/level/hud/GamePlayUI.hpp"

namespace furrow {

void homeButton::CloseThis() {
    sceneObject()->SetActive(false);
    GameController::instance->ActivateUI();
    GamePlayUI::instance->LevelFailFtn();
}

void homeButton::Register(Registry& r) { r.Type<homeButton>("homeButton").Method("CloseThis", &homeButton::CloseThis); }

}  // namespace furrow
