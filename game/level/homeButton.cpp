/*
 * Closes its own object, has GameController bring the UI back, and only then fails the level,
 * which pauses the game.
 */
#include "game/level/homeButton.hpp"

#include "game/level/GameController.hpp"
#include "game/level/GamePlayUI.hpp"

namespace furrow {

void homeButton::CloseThis() {
    gameObject()->SetActive(false);
    GameController::instance->ActivateUI();
    GamePlayUI::instance->LevelFailFtn();
}

void homeButton::Register(Registry& r) { r.Type<homeButton>("homeButton").Method("CloseThis", &homeButton::CloseThis); }

}  // namespace furrow
