/*
 * Hands the registry to the level, front end and promo lists in turn.
 */
#include "game/GameTypes.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void RegisterGameTypes(Registry& r) {
    RegisterLevelTypes(r);
    RegisterFrontendTypes(r);
    RegisterPromoTypes(r);
}

}  // namespace furrow
