/*
 * Collects the registration of the front end's component classes in one function, which the
 * game-wide list calls. Each class binds its own members, so a class added to this folder needs an
 * include and a line here.
 */
#include "engine/core/Registry.hpp"
#include "game/GameTypes.hpp"
#include "game/frontend/AAA.hpp"
#include "game/frontend/LevelSelection.hpp"
#include "game/frontend/MainMenu.hpp"
#include "game/frontend/controlSelection.hpp"
#include "game/frontend/cropSelection.hpp"
#include "game/frontend/gameInapps.hpp"
#include "game/frontend/moveToMenu.hpp"
#include "game/frontend/selectLanguage.hpp"
#include "game/frontend/tractorGarage.hpp"

namespace furrow {

void RegisterFrontendTypes(Registry& r) {
    AAA::Register(r);
    moveToMenu::Register(r);
    MainMenu::Register(r);
    selectLanguage::Register(r);
    tractorGarage::Register(r);
    cropSelection::Register(r);
    LevelSelection::Register(r);
    controlSelection::Register(r);
    gameInapps::Register(r);
}

}  // namespace furrow
