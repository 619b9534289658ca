/*
 * Runs the fuel stop. A vehicle entering the trigger opens the purchase dialog, starts a countdown
 * and is frozen half a second later with the game paused. Paying takes the price, opens the
 * fueling panel and resumes the game; when the bar is full, OnFrame swaps the panel for the return
 * instructions, and gotitToComeBack releases the vehicle. The two no-cash paths lead to the
 * level's failure instead. isTrigStay marks a running countdown and fuelingStart a finished one.
 */
#include "game/level/fuel/FuelingTractor.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/physics/Collider.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

namespace {

using Key = SavedState::Key;

constexpr float kFullTrigTime = 10;
constexpr float kCountdownRate = 2;  // seconds of countdown per second of game time
constexpr float kStopDelay = 0.5f;
constexpr float kNoCashShown = 1;
constexpr float kNoCashTextShown = 1.5f;
constexpr float kPausedTimeScale = 0.000001f;
constexpr std::string_view kVehicleTag = "Player";

// A saved balance near the top of the range must not wrap into a debt.
int AddCoins(int balance, int amount) {
    // Summed in 64 bits: 2147483600 plus 500 is 2147484100, above the int limit of 2147483647, so
    // the limit is returned.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

}  // namespace

void FuelingTractor::OnStart() {
    trigTime = kFullTrigTime;
    isTrigStay = false;
    fuelingStart = false;
}

void FuelingTractor::OnFrame() {
    if (Input::BackReleased() && BuyFuel->activeSelf()) {
        // The pause stays: the level screen lifts it when it starts.
        Scenes::Load(SavedState::Scene::levelsSelection);
        ButtonClick::PlayClick();
    }
    if (isTrigStay) {
        // At this rate the 10 runs out in 5 s of game time; a frame of 0.02 s takes off 0.04.
        trigTime -= kCountdownRate * Time::Delta();
        if (trigTime <= 0) {
            isTrigStay = false;
            // Stays set until OnStart, so the trigger accepts no further entry in this scene.
            fuelingStart = true;
            fuelingPanel->SetActive(true);
        }
    }
    if (fuelingPanel->activeSelf() && fuelBar->fillAmount() >= 1) {
        fuelingPanel->SetActive(false);
        // Emptied together with closing the panel; a bar left full would close the panel again the
        // next time it is shown.
        fuelBar->SetFillAmount(0);
        comeBackInstPanel->SetActive(true);
    }
    if (fuelTrigImg->activeSelf()) {
        Ref<Transform> first = fuelTrigImg->transform()->GetChild(0);
        Ref<Image> fill = first->GetComponent<Image>();
        // Fills as the countdown falls: 10 left gives 0, 4 left gives 0.6. The image must sit on
        // the first child.
        fill->SetFillAmount(1 - trigTime / kFullTrigTime);
    }
    shownCoins_.Show(*coinsText, KeyStore::GetInt(Key::vCash));
}

void FuelingTractor::OnTriggerEnter(Collider& other) {
    // A vehicle may bring several tagged colliders; the flags let only the first one open the
    // dialog.
    if (!other.CompareTag(kVehicleTag) || isTrigStay || fuelingStart) return;
    isTrigStay = true;
    GamePlayUI::instance->GamePlayGUI->SetActive(false);
    BuyFuel->SetActive(true);
    CallLater("stopTractor", kStopDelay);
}

void FuelingTractor::stopTractor() {
    VehicleAdditions::FreezeCurrent();
    patrolTrig->SetEnabled(false);
    GamePlayUI::PauseGame();
}

// Carries out a still pending stop at once. The dialog is already usable during that half second,
// and a stop arriving after the purchase would pause the game that BuyFuelFtn had just resumed.
// With nothing pending it does nothing, so the stop is not repeated.
void FuelingTractor::HoldNow() {
    if (!HasPendingCall("stopTractor")) return;
    CancelCalls("stopTractor");
    stopTractor();
}

void FuelingTractor::BuyFuelFtn() {
    const int cash = KeyStore::GetInt(Key::vCash);
    // Returns before HoldNow and before any coins are taken, so a pending stop still comes at its
    // own time.
    if (cash < kFuelPrice) {
        NoCashWatchVideo->SetActive(true);
        return;
    }
    HoldNow();
    KeyStore::SetInt(Key::vCash, cash - kFuelPrice);
    BuyFuel->SetActive(false);
    fuelingPanel->SetActive(true);
    GamePlayUI::ResumeGame();
}

void FuelingTractor::WatchToBuyFuel() {
    // The reward may come after this scene is gone: it then pays nothing.
    Ref<FuelingTractor> self = this;
    TavmoSdk::ShowVideoAd([self] {
        if (FuelingTractor* f = self.get()) f->watchToB();
    });
}

// Pays the reward up to the int limit and closes the offer. Nothing is bought: the player has to
// ask for the fuel again.
void FuelingTractor::watchToB() {
    KeyStore::SetInt(Key::vCash, AddCoins(KeyStore::GetInt(Key::vCash), kVideoCoins));
    Log::Info("你获得500金币");
    NoCashWatchVideo->SetActive(false);
}

void FuelingTractor::noCash() {
    // The stop pauses the game, so it must come before time is set running for the notice.
    HoldNow();
    noCashNew->SetActive(true);
    Time::SetScale(1);
    CallLater("CloseNoCash", kNoCashShown);
}

void FuelingTractor::CloseNoCash() {
    noCashNew->SetActive(false);
    BuyFuel->SetActive(false);
    GamePlayUI::instance->LevelFailFtn();
}

void FuelingTractor::noCashDlg() {
    HoldNow();
    Time::SetScale(1);
    // A repeated press starts the 1.5 s afresh, because the earlier hide call is dropped.
    CancelCalls("makeitFalse");
    noCashText->SetActive(true);
    CallLater("makeitFalse", kNoCashTextShown);
}

// Ends the notice begun by noCashDlg, slows time to almost nothing again and swaps the back
// buttons.
void FuelingTractor::makeitFalse() {
    Time::SetScale(kPausedTimeScale);
    noCashText->SetActive(false);
    backnew->SetActive(true);
    backOld->SetActive(false);
}

void FuelingTractor::backnewBtnFtn() {
    noCashText->SetActive(false);
    BuyFuel->SetActive(false);
    GamePlayUI::instance->LevelFailFtn();
}

// Turns the trip round: the finish trigger and the reverse arrows come on, the vehicle is released
// and the driving controls return.
void FuelingTractor::gotitToComeBack() {
    comeBackInstPanel->SetActive(false);
    levelCompTrigger->SetActive(true);
    forwardArros->SetActive(false);
    reverseArrows->SetActive(true);
    VehicleAdditions::ReleaseCurrent();
    GamePlayUI::instance->GamePlayGUI->SetActive(true);
    const float v = SavedState::VolumeFor(KeyStore::GetText(Key::sounds));
    // A negative result leaves the master volume as it is.
    if (v >= 0) Audio::SetMasterVolume(v);
    ButtonClick::PlayClick();
}

void FuelingTractor::Register(Registry& r) {
    r.Type<FuelingTractor>("FuelingTractor")
        .Field("fuelTrigImg", &FuelingTractor::fuelTrigImg)
        .Field("fuelingPanel", &FuelingTractor::fuelingPanel)
        .Field("comeBackInstPanel", &FuelingTractor::comeBackInstPanel)
        .Field("levelCompTrigger", &FuelingTractor::levelCompTrigger)
        .Field("forwardArros", &FuelingTractor::forwardArros)
        .Field("reverseArrows", &FuelingTractor::reverseArrows)
        .Field("BuyFuel", &FuelingTractor::BuyFuel)
        .Field("noCashText", &FuelingTractor::noCashText)
        .Field("backnew", &FuelingTractor::backnew)
        .Field("backOld", &FuelingTractor::backOld)
        .Field("fuelBar", &FuelingTractor::fuelBar)
        .Field("coinsText", &FuelingTractor::coinsText)
        .Field("patrolTrig", &FuelingTractor::patrolTrig)
        .Field("NoCashWatchVideo", &FuelingTractor::NoCashWatchVideo)
        .Field("noCashNew", &FuelingTractor::noCashNew)
        .Method("BuyFuelFtn", &FuelingTractor::BuyFuelFtn)
        .Method("WatchToBuyFuel", &FuelingTractor::WatchToBuyFuel)
        .Method("noCash", &FuelingTractor::noCash)
        .Method("CloseNoCash", &FuelingTractor::CloseNoCash)
        .Method("noCashDlg", &FuelingTractor::noCashDlg)
        .Method("makeitFalse", &FuelingTractor::makeitFalse)
        .Method("backnewBtnFtn", &FuelingTractor::backnewBtnFtn)
        .Method("stopTractor", &FuelingTractor::stopTractor)
        .Method("gotitToComeBack", &FuelingTractor::gotitToComeBack);
}

}  // namespace furrow
