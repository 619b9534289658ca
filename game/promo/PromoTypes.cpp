/*
 * Registers the promotion components with the type registry by calling the static Register
 * function of each in turn; a further component of this group needs its header included and its
 * own call added to RegisterPromoTypes.
 */
#include "engine/core/Registry.hpp"
#include "game/GameTypes.hpp"
#include "game/promo/MoreGames.hpp"
#include "game/promo/PanelMask.hpp"
#include "game/promo/PurchaseHandler.hpp"
#include "game/promo/QuitGameNormal.hpp"
#include "game/promo/RateMoreGame.hpp"
#include "game/promo/ScrollViewController.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "game/promo/UISdkInterstitial.hpp"
#include "game/promo/UISdkMoreGame.hpp"

namespace furrow {

void RegisterPromoTypes(Registry& r) {
    TavmoSdk::Register(r);
    PurchaseHandler::Register(r);
    MoreGames::Register(r);
    QuitGameNormal::Register(r);
    RateMoreGame::Register(r);
    UISdkInterstitial::Register(r);
    ScrollViewController::Register(r);
    UISdkMoreGame::Register(r);
    PanelMask::Register(r);
}

}  // namespace furrow
