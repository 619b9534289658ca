#include "game/frontend/AAA.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

void AAA::Start() { Invoke("Up", 3.0f); }

void AAA::Up() { SceneManager::LoadScene(SavedState::mainMenuBuildIndex); }

void AAA::Register(Registry& r) { r.Type<AAA>("AAA").Method("Up", &AAA::Up); }

}  // namespace furrow
