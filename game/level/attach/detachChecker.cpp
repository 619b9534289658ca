/*
 * Runs the detach sequence: a tagged collider brings up the hand and the detach button, and
 * makeitFalse freezes the vehicle after a delay. One of three detach methods then releases or
 * swaps the implement, and each ends with the detach button hidden and the garage panel open.
 * gotItGarageBtnFtn closes that panel and lets the vehicle go. CultvtrMove reaches this object
 * through instance and reads isDetaching to decide whether to show the detach button again.
 */
#include "game/level/attach/detachChecker.hpp"

#include <array>
#include <string_view>

#include "engine/physics/Collider.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/attach/CultvtrMove.hpp"
#include "game/level/attach/backBodyDetach.hpp"

namespace furrow {

namespace {

// The vehicle can still move for this long: an entry at 5 s is frozen at 6 s.
constexpr float kHoldDelay = 1;
constexpr std::string_view kCultivatorTag = "landCultivate";
// Implements released by their joint or by a model swap; tested in this order.
constexpr std::array<std::string_view, 6> kOtherImplementTags{
    "landSprayer", "landSeedDrill", "landTrolly", "landWatering", "harvester", "landCart"};
const Vector3 kDroppedCultivator{0, 40, 0};

bool OtherImplement(const Collider& c) {
    for (std::string_view tag : kOtherImplementTags)
        if (c.CompareTag(tag)) return true;
    return false;
}

}  // namespace

void detachChecker::OnStart() {
    instance = this;
    isDetaching = false;
}

// Both tag groups get the same prompt, but only the second sets isDetaching. Other colliders
// return early, so they never schedule the freeze.
void detachChecker::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kCultivatorTag)) {
        handPointPressDown->SetActive(true);
        detachBtn->SetActive(true);
    } else if (OtherImplement(other)) {
        handPointPressDown->SetActive(true);
        isDetaching = true;
        detachBtn->SetActive(true);
    } else {
        return;
    }
    CallLater("makeitFalse", kHoldDelay);
}

// Leaving hides only the hand; the detach button and the scheduled freeze stay as they are.
void detachChecker::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kCultivatorTag)) handPointPressDown->SetActive(false);
}

void detachChecker::makeitFalse() {
    handPointPressDown->SetActive(false);
    VehicleAdditions::FreezeCurrent();
}

// Called by CultvtrMove::moveCultvtr on a press that swaps its down button for the up button while
// isDetaching is set.
void detachChecker::detachBtnActv() { detachBtn->SetActive(true); }

void detachChecker::detachingBtnFtn() {
    SceneObject* model = cultivator_D->sceneObject();
    // With an inactive model there is nothing to drop, and only the buttons and panel change.
    if (model->activeInHierarchy()) {
        // CultvtrMove writes the local rotation every frame, so it has to stop first or it would
        // overwrite the dropped pose.
        if (CultvtrMove* move = model->GetComponent<CultvtrMove>()) move->SetEnabled(false);
        // Cut loose before the angles are set, so the vehicle no longer carries the model along.
        cultivator_D->SetParent(nullptr, true);
        cultivator_D->SetEulerAngles(kDroppedCultivator);
    }
    detachBtn->SetActive(false);
    intstPanelGoGarage->SetActive(true);
    ButtonClick::PlayClick();
}

// Releases the cart by exchanging models instead of cutting a joint: the attached object and the
// rider go off, the farmer and the separate cart come on.
void detachChecker::detachingCartFtn() {
    cultivator_D->sceneObject()->SetActive(false);
    farmer->SetActive(true);
    detachBtn->SetActive(false);
    intstPanelGoGarage->SetActive(true);
    cart->SetActive(true);
    cartRider->SetActive(false);
}

void detachChecker::detachingBtnOtherAll() {
    detachBtn->SetActive(false);
    intstPanelGoGarage->SetActive(true);
    // Relies on a backBodyDetach having been enabled earlier, since its OnEnable is what sets
    // instance.
    backBodyDetach::instance->detachBody();
    // backStick is optional, but it answers for the wheels too: where it is set, both wheels must
    // be set as well.
    if (backStick) {
        backStick->SetActive(false);
        backWheel1->SetActive(false);
        backWheel2->SetActive(false);
    }
}

// Ends the hold that makeitFalse began; the finish trigger is switched on before the vehicle is
// released.
void detachChecker::gotItGarageBtnFtn() {
    intstPanelGoGarage->SetActive(false);
    levelCompTrig->SetActive(true);
    VehicleAdditions::ReleaseCurrent();
    ButtonClick::PlayClick();
}

void detachChecker::Register(Registry& r) {
    r.Type<detachChecker>("detachChecker")
        .Field("handPointPressDown", &detachChecker::handPointPressDown)
        .Field("detachBtn", &detachChecker::detachBtn)
        .Field("intstPanelGoGarage", &detachChecker::intstPanelGoGarage)
        .Field("levelCompTrig", &detachChecker::levelCompTrig)
        .Field("farmer", &detachChecker::farmer)
        .Field("cart", &detachChecker::cart)
        .Field("cartRider", &detachChecker::cartRider)
        .Field("backStick", &detachChecker::backStick)
        .Field("backWheel1", &detachChecker::backWheel1)
        .Field("backWheel2", &detachChecker::backWheel2)
        .Field("cultivator_D", &detachChecker::cultivator_D)
        .Field("isDetaching", &detachChecker::isDetaching)
        .Method("detachBtnActv", &detachChecker::detachBtnActv)
        .Method("detachingBtnFtn", &detachChecker::detachingBtnFtn)
        .Method("detachingCartFtn", &detachChecker::detachingCartFtn)
        .Method("detachingBtnOtherAll", &detachChecker::detachingBtnOtherAll)
        .Method("gotItGarageBtnFtn", &detachChecker::gotItGarageBtnFtn)
        .Method("makeitFalse", &detachChecker::makeitFalse);
}

}  // namespace furrow
