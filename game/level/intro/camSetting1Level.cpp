/*
 * Plays the level intro as a chain of delayed calls, from the first fade to the handover to
 * GameController and the first dialog. SpeedChanger and skippedFtn both ask IntroBranch which
 * ending applies, so the scene name and the saved crop decide the path whether the intro plays out
 * or is skipped. Skipping cancels the queued steps and goes straight to the handover, and
 * isClickSkip tells the last step that the dialog has already been shown.
 */
#include "game/level/intro/camSetting1Level.hpp"

#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/dressing/CropManager.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/intro/camFly.hpp"
#include "game/level/feedback/fadeInOut.hpp"
#include "kit/vehicle/SmoothFollow.hpp"
#include "kit/waypoint/WaypointMover.hpp"

namespace furrow {

namespace {

// Each delay counts from the step before it. In the normal branch the first fade comes at 5 s, the
// speed change at 6, the follow camera at 8, the second fade at 10, the vehicle at 12 and the
// dialog at 13.
constexpr float kFirstFade = 5;
constexpr float kSpeedChange = 1;
constexpr float kFollow = 2;
constexpr float kSecondFade = 2;
constexpr float kHandOver = 2;
constexpr float kDialog = 1;
constexpr float kWalkSpeed = 2;

enum class Branch { Normal, CornPicking, Neither };

// The corn picking level cuts the intro short; a harvester scene with an unknown crop takes
// neither branch.
Branch IntroBranch() {
    const std::string crop = KeyStore::GetText(SavedState::Key::crop);
    const bool harvester = SavedState::NameHas(Scenes::Active().name, SavedState::Marker::harvester);
    if (harvester && crop == SavedState::Value::corn) return Branch::CornPicking;
    // Without the harvester marker the branch is Normal whatever crop is saved, corn included; in
    // a harvester scene only wheat gives Normal.
    if (!harvester || crop == SavedState::Value::wheat) return Branch::Normal;
    return Branch::Neither;
}

bool HorseLevel() { return SavedState::NameHas(Scenes::Active().name, SavedState::Marker::horse); }

}  // namespace

void camSetting1Level::OnStart() { CallLater("changeCamTarget", kFirstFade); }

// The farmer object must carry a WaypointMover, as the result of the lookup is used unchecked.
void camSetting1Level::SetFarmerSpeed(float speed) {
    Ref<WaypointMover> mover = farmer->GetComponent<WaypointMover>();
    mover->ChangeSpeed(speed);
}

void camSetting1Level::changeCamTarget() {
    fadeInOut::instance->FadeOut();
    CallLater("SpeedChanger", kSpeedChange);
}

// The drifting camera stops here, between the fade out and the fade in. The farmer moves at
// newSpeed for the 2 s until activeSF sets the walking speed. The Neither branch schedules
// nothing, so the chain ends with it.
void camSetting1Level::SpeedChanger() {
    switch (IntroBranch()) {
        case Branch::Normal:
            camFly::instance->camFollow = false;
            SetFarmerSpeed(newSpeed);
            CallLater("activeSF", kFollow);
            break;
        case Branch::CornPicking:
            CornPickingEnd();
            break;
        case Branch::Neither:
            break;
    }
}

void camSetting1Level::activeSF() {
    Ref<SmoothFollow> follow = CutSceneCam->GetComponent<SmoothFollow>();
    follow->SetEnabled(true);
    SetFarmerSpeed(kWalkSpeed);
    fadeInOut::instance->FadeIn();
    CallLater("callFadeout", kSecondFade);
}

void camSetting1Level::callFadeout() {
    fadeInOut::instance->FadeOut();
    CallLater("ControllerActive", kHandOver);
}

// Reached from the chain or directly from skippedFtn. Either way it queues activeInstPanel, which
// is why that step has to allow for a skip.
void camSetting1Level::ControllerActive() {
    fadeInOut::instance->FadeIn();
    farmer->SetActive(false);
    CutSceneCam->SetActive(false);
    if (HorseLevel())
        GameController::instance->activeHorseMan();
    else
        GameController::instance->activeTractorOnly();
    skipBtn->SetActive(false);
    CallLater("activeInstPanel", kDialog);
}

void camSetting1Level::activeInstPanel() {
    // After a skip the dialog was opened a second ago and the player may have closed it with
    // gotitBtnFtn; opening it here would bring it back.
    if (!isClickSkip) gotPetrolDlg->SetActive(true);
    handPointer->SetActive(!HorseLevel());
}

// The short ending for corn picking, used by the chain and by a skip. Cancelling first drops any
// steps still queued, so none of them can fade again or hand over a vehicle later. No vehicle is
// activated here; CropManager takes over.
void camSetting1Level::CornPickingEnd() {
    CancelCalls();
    skipBtn->SetActive(false);
    gotPetrolDlg->SetActive(true);
    farmer->SetActive(false);
    fadeInOut::instance->FadeIn();
    CropManager::instance->cropObjsSel();
}

void camSetting1Level::skippedFtn() {
    isClickSkip = true;
    switch (IntroBranch()) {
        case Branch::Normal:
            // Must come before ControllerActive: afterwards it would also cancel the
            // activeInstPanel call queued there, and without it the remaining steps would run the
            // handover a second time.
            CancelCalls();
            ControllerActive();
            skipBtn->SetActive(false);
            gotPetrolDlg->SetActive(true);
            handPointer->SetActive(!HorseLevel());
            break;
        case Branch::CornPicking:
            CornPickingEnd();
            break;
        // Nothing is cancelled in this branch, so steps already queued still run; the click only
        // sounds.
        case Branch::Neither:
            break;
    }
    ButtonClick::PlayClick();
}

void camSetting1Level::gotitBtnFtn() {
    gotPetrolDlg->SetActive(false);
    ButtonClick::PlayClick();
}

void camSetting1Level::Register(Registry& r) {
    r.Type<camSetting1Level>("camSetting1Level")
        .Field("isClickSkip", &camSetting1Level::isClickSkip)
        .Field("farmer", &camSetting1Level::farmer)
        .Field("CutSceneCam", &camSetting1Level::CutSceneCam)
        .Field("skipBtn", &camSetting1Level::skipBtn)
        .Field("gotPetrolDlg", &camSetting1Level::gotPetrolDlg)
        .Field("handPointer", &camSetting1Level::handPointer)
        .Field("newSpeed", &camSetting1Level::newSpeed)
        .Method("changeCamTarget", &camSetting1Level::changeCamTarget)
        .Method("SpeedChanger", &camSetting1Level::SpeedChanger)
        .Method("activeSF", &camSetting1Level::activeSF)
        .Method("callFadeout", &camSetting1Level::callFadeout)
        .Method("ControllerActive", &camSetting1Level::ControllerActive)
        .Method("activeInstPanel", &camSetting1Level::activeInstPanel)
        .Method("skippedFtn", &camSetting1Level::skippedFtn)
        .Method("gotitBtnFtn", &camSetting1Level::gotitBtnFtn);
}

}  // namespace furrow
