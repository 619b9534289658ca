/*
 * Turns the shop panel's button presses into purchase requests, a short no-video note and a coin
 * payment. The bundle buttons share Buy, which hands a product name to the purchase handler.
 * Delayed steps are scheduled by method name, using the same texts that Register enters, so the
 * two must be changed together.
 */
#include "game/frontend/gameInapps.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "game/frontend/ScreenRules.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/promo/PurchaseHandler.hpp"

namespace furrow {

namespace {
constexpr int kGrantCash = 750;
}  // namespace

void gameInapps::OnStart() {
    instance = this;
    CallLater("animsDelay", 0.3f);
}

void gameInapps::Buy(std::string_view product) {
    // With no purchase handler present the request is dropped, yet the click still sounds.
    if (PurchaseHandler* shop = PurchaseHandler::instance.get()) shop->Purchase(std::string(product));
    ButtonClick::PlayClick();
}

void gameInapps::buyBundleOne() { Buy("bundle_one"); }
void gameInapps::buyBundleTwo() { Buy("bundle_two"); }
void gameInapps::buyBundleThree() { Buy("bundle_three"); }

void gameInapps::watchVideoCash() { ButtonClick::PlayClick(); }

void gameInapps::noVideoFtn() {
    noVideoDlg->SetActive(true);
    // makeitFalse takes the note down 2 seconds later; another press in between does not cancel
    // the call already waiting.
    CallLater("makeitFalse", 2.0f);
    ButtonClick::PlayClick();
}

void gameInapps::makeitFalse() { noVideoDlg->SetActive(false); }

void gameInapps::grantingCash() {
    ScreenRules::PayCoins(kGrantCash);
}

void gameInapps::animsDelay() {
    for (const Ref<Animator>& a : uiAnims) a->sceneObject()->GetComponent<Animator>()->SetEnabled(true);
}

void gameInapps::Register(Registry& r) {
    r.Type<gameInapps>("gameInapps")
        .Field("uiAnims", &gameInapps::uiAnims)
        .Field("noVideoDlg", &gameInapps::noVideoDlg)
        .Method("buyBundleOne", &gameInapps::buyBundleOne)
        .Method("buyBundleTwo", &gameInapps::buyBundleTwo)
        .Method("buyBundleThree", &gameInapps::buyBundleThree)
        .Method("watchVideoCash", &gameInapps::watchVideoCash)
        .Method("noVideoFtn", &gameInapps::noVideoFtn)
        .Method("grantingCash", &gameInapps::grantingCash)
        .Method("animsDelay", &gameInapps::animsDelay)
        .Method("makeitFalse", &gameInapps::makeitFalse);
}

}  // namespace furrow
