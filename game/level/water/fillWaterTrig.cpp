/*
 * Runs the filling of the water tank as a chain of delayed calls started by the tank tractor's
 * entry. Counted from the entry, the screen fades out at 4 s and in at 6 s, and the panel opens at
 * 7 s. The vehicle stays frozen through the whole chain, until GotItWaterFill closes the panel and
 * releases it.
 */
#include "game/level/water/fillWaterTrig.hpp"

#include <string_view>

#include "engine/physics/BoxCollider.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/feedback/fadeInOut.hpp"

namespace furrow {

namespace {

constexpr std::string_view kTankTractorTag = "GameController";
constexpr float kFadeOutDelay = 4;
constexpr float kFadeInDelay = 2;
constexpr float kPanelDelay = 1;

}  // namespace

// Only the box collider is switched, so the fillTrig object itself stays active.
void fillWaterTrig::SetArmed(bool on) {
    Ref<BoxCollider> box = fillTrig->GetComponent<BoxCollider>();
    box->SetEnabled(on);
}

void fillWaterTrig::activeTrigWater() { SetArmed(true); }

void fillWaterTrig::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kTankTractorTag)) return;
    GameController::instance->deActivateUI();
    VehicleAdditions::FreezeCurrent();
    CallLater("fadeoutdelayed", kFadeOutDelay);
    // Disarmed at once, so that a second collider or a new entry does not start another chain
    // while this one runs.
    SetArmed(false);
    tandWaterfall->SetActive(true);
    fillArrows->SetActive(false);
}

void fillWaterTrig::fadeoutdelayed() {
    fadeInOut::instance->FadeOut();
    CallLater("fadaIn", kFadeInDelay);
}

void fillWaterTrig::fadaIn() {
    fadeInOut::instance->FadeIn();
    CallLater("panelActive", kPanelDelay);
}

void fillWaterTrig::panelActive() {
    // The HUD comes back together with the panel, but the body is still kinematic until
    // GotItWaterFill.
    GameController::instance->ActivateUI();
    instFillWater->SetActive(true);
}

void fillWaterTrig::GotItWaterFill() {
    instFillWater->SetActive(false);
    frontBlock->SetActive(false);
    landTrig->SetActive(true);
    landArrows->SetActive(true);
    VehicleAdditions::ReleaseCurrent();
}

void fillWaterTrig::Register(Registry& r) {
    // The names given to CallLater are registered here under the same strings; a renamed step has
    // to change in both places.
    r.Type<fillWaterTrig>("fillWaterTrig")
        .Field("instFillWater", &fillWaterTrig::instFillWater)
        .Field("fillTrig", &fillWaterTrig::fillTrig)
        .Field("landTrig", &fillWaterTrig::landTrig)
        .Field("landArrows", &fillWaterTrig::landArrows)
        .Field("frontBlock", &fillWaterTrig::frontBlock)
        .Field("tandWaterfall", &fillWaterTrig::tandWaterfall)
        .Field("fillArrows", &fillWaterTrig::fillArrows)
        .Method("activeTrigWater", &fillWaterTrig::activeTrigWater)
        .Method("fadeoutdelayed", &fillWaterTrig::fadeoutdelayed)
        .Method("fadaIn", &fillWaterTrig::fadaIn)
        .Method("panelActive", &fillWaterTrig::panelActive)
        .Method("GotItWaterFill", &fillWaterTrig::GotItWaterFill);
}

}  // namespace furrow
