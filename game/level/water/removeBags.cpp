/*
 * Handles the unloading of the bags in three steps: entry, a panel one second later, and the
 * player's confirmation. Entry fades the screen out, hides the HUD and freezes the current
 * vehicle; the panel step brings the picture and the HUD back. The vehicle is released only by
 * gotItButtonFtn, which also moves the level on to the detach trigger.
 */
#include "game/level/water/removeBags.hpp"

#include <string_view>

#include "engine/physics/Collider.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/feedback/fadeInOut.hpp"

namespace furrow {

namespace {

constexpr float kPanelDelay = 1;
constexpr std::string_view kVehicleTag = "Player";
constexpr std::string_view kVariantTag = "GameController";

}  // namespace

void removeBags::OnTriggerEnter(Collider& other) {
    // No guard: each tagged collider that enters schedules its own panel.
    if (!other.CompareTag(kVehicleTag) && !other.CompareTag(kVariantTag)) return;
    fadeInOut::instance->FadeOut();
    GameController::instance->deActivateUI();
    CallLater("instPanel", kPanelDelay);
    VehicleAdditions::FreezeCurrent();
}

void removeBags::instPanel() {
    // The bags go before FadeIn is called, so their disappearance is covered by the fade.
    cartBags->SetActive(false);
    instrPanel->SetActive(true);
    fadeInOut::instance->FadeIn();
    GameController::instance->ActivateUI();
}

void removeBags::gotItButtonFtn() {
    instrPanel->SetActive(false);
    DetachTrig->SetActive(true);
    bagsTrig->SetActive(false);
    // Ends the freeze set in OnTriggerEnter; without it the vehicle's body would stay kinematic.
    VehicleAdditions::ReleaseCurrent();
    ButtonClick::PlayClick();
}

void removeBags::Register(Registry& r) {
    r.Type<removeBags>("removeBags")
        .Field("cartBags", &removeBags::cartBags)
        .Field("instrPanel", &removeBags::instrPanel)
        .Field("DetachTrig", &removeBags::DetachTrig)
        .Field("bagsTrig", &removeBags::bagsTrig)
        .Method("instPanel", &removeBags::instPanel)
        .Method("gotItButtonFtn", &removeBags::gotItButtonFtn);
}

}  // namespace furrow
