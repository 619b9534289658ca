#include "engine/core/Registry.hpp"
#include "game/GameTypes.hpp"
#include "game/promo/MoreGames.hpp"
#include "game/promo/PurchaseHandler.hpp"
#include "game/promo/QuitGameNormal.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

void RegisterPromoTypes(Registry& r) {
    TavmoSdk::Register(r);
    PurchaseHandler::Register(r);
    MoreGames::Register(r);
    QuitGameNormal::Register(r);
}

}  // namespace furrow
