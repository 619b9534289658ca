/*
 * Turns contact with a tagged attach point into a timed chain: OnTriggerEnter picks a row of the
 * table and schedules the method it names, that method runs Swap, and Swap schedules instPanel.
 * tempObject carries the touched object from the contact to the swap, so Swap needs a contact
 * before it. The delayed steps are named by strings that match the names in Register, so a rename
 * has to cover both.
 */
#include "game/level/attach/AttachChecker.hpp"

#include <array>
#include <string_view>

#include "engine/physics/Collider.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/feedback/fadeInOut.hpp"

namespace furrow {

namespace {

constexpr float kSwapDelay = 3;
// Counted from the swap, not from the contact: a contact at 10 s swaps at 13 s and opens the panel
// at 14 s.
constexpr float kPanelDelay = 1;
constexpr std::string_view kCartAttachTag = "attachCart";
constexpr std::string_view kCartColliderTag = "attachCol";

// Pairs a collider tag with the name of the method CallLater is to run. A new implement needs a
// row here, a method and an entry in Register.
struct Attach {
    std::string_view tag;
    const char* swap;
};
// Compared in this order; the first match decides.
constexpr std::array<Attach, 6> kAttaches{{
    {"attachCultivator", "changingTractorWithCult"},
    {"attachSprayer", "changingTractorWithSprayer"},
    {"attachSeedDrill", "changingTractorWithSeedDrill"},
    {"attachTrolly", "changingTractorWithTrolly"},
    {"attachWater", "changingTractorWithWater"},
    {kCartAttachTag, "changingHorseWithCartHorse"},
}};

}  // namespace

void AttachChecker::OnTriggerEnter(Collider& other) {
    for (const Attach& a : kAttaches) {
        if (!other.CompareTag(a.tag)) continue;
        VehicleAdditions::FreezeCurrent();
        fadeInOut::instance->FadeOut();
        // The collider may sit on a child, so the top of its hierarchy is kept; Swap then hides
        // the whole attach point.
        tempObject = other.transform()->root()->sceneObject();
        GameController::instance->deActivateUI();
        // No guard against a second contact: each entry schedules its own swap.
        CallLater(a.swap, kSwapDelay);
        if (a.tag == kCartAttachTag) {
            // Goes off at the contact instead of waiting for the swap; a scene without such an
            // object is accepted.
            if (SceneObject* col = SceneObject::FindWithTag(kCartColliderTag)) col->SetActive(false);
        }
        return;
    }
}

// The five tractor methods pass true and the horse method passes false, which decides how the old
// state is cleared before the variant is shown. The fade back in comes last, so the exchange
// happens behind the fade.
void AttachChecker::Swap(void (GameController::*showVariant)(), bool tractor) {
    tempObject->SetActive(false);
    GameController& gc = *GameController::instance;
    if (tractor)
        gc.deActiveUiAndTractor();
    else
        gc.deActivateUI();
    (gc.*showVariant)();
    fadeInOut::instance->FadeIn();
    CallLater("instPanel", kPanelDelay);
}

void AttachChecker::changingTractorWithCult() { Swap(&GameController::activeTractorCultivator, true); }
void AttachChecker::changingTractorWithSprayer() { Swap(&GameController::activeTractorSprayer, true); }
void AttachChecker::changingTractorWithSeedDrill() { Swap(&GameController::activeTractorSeedDrill, true); }
void AttachChecker::changingTractorWithTrolly() { Swap(&GameController::activeTractorTrolly, true); }
void AttachChecker::changingTractorWithWater() { Swap(&GameController::activeTractorWaterTank, true); }
void AttachChecker::changingHorseWithCartHorse() { Swap(&GameController::activeCart, false); }

// Freezes a second time because the freeze at the contact went to the vehicle that was current
// then, before the swap. The hold lasts until gotitGotoLandBtnftn.
void AttachChecker::instPanel() {
    gotoLandInst->SetActive(true);
    // By now the current vehicle is the variant just shown.
    VehicleAdditions::FreezeCurrent();
}

void AttachChecker::gotitGotoLandBtnftn() {
    VehicleAdditions::ReleaseCurrent();
    gotoLandInst->SetActive(false);
    ButtonClick::PlayClick();
}

void AttachChecker::Register(Registry& r) {
    r.Type<AttachChecker>("AttachChecker")
        .Field("gotoLandInst", &AttachChecker::gotoLandInst)
        .Method("instPanel", &AttachChecker::instPanel)
        .Method("gotitGotoLandBtnftn", &AttachChecker::gotitGotoLandBtnftn)
        .Method("changingTractorWithCult", &AttachChecker::changingTractorWithCult)
        .Method("changingTractorWithSprayer", &AttachChecker::changingTractorWithSprayer)
        .Method("changingTractorWithSeedDrill", &AttachChecker::changingTractorWithSeedDrill)
        .Method("changingTractorWithTrolly", &AttachChecker::changingTractorWithTrolly)
        .Method("changingTractorWithWater", &AttachChecker::changingTractorWithWater)
        .Method("changingHorseWithCartHorse", &AttachChecker::changingHorseWithCartHorse);
}

}  // namespace furrow
