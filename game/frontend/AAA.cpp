/*
 * Starts a three-second delayed call to "Up", the name under which Register binds the method that
 * loads the main menu.
 */
#include "game/frontend/AAA.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

void AAA::OnStart() { CallLater("Up", 3.0f); }

void AAA::Up() { Scenes::Load(SavedState::mainMenuBuildIndex); }

void AAA::Register(Registry& r) { r.Type<AAA>("AAA").Method("Up", &AAA::Up); }

}  // namespace furrow
