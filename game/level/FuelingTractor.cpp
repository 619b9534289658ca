/*
 * Runs a fuel stop from the vehicle's arrival to its release. Entering the trigger starts a
 * countdown, opens the buy panel and, half a second later, freezes the vehicle and pauses the
 * game. Paying resumes the game and opens the fuelling panel; a full bar closes it and shows the
 * come-back instructions, after which gotitToComeBack releases the vehicle and turns on the
 * level's end trigger. Two of the no-cash paths end in a failed level. Button steps that change
 * the pause call HoldNow first, so a waiting stopTractor cannot undo them.
 */
#include "game/level/FuelingTractor.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/AudioListener.hpp"
#include "engine/physics/Collider.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/ButtonClick.hpp"
#include "game/level/GamePlayUI.hpp"
#include "game/level/VehicleAdditions.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

namespace {

using Key = SavedState::Key;

// Counted down at kCountdownRate, the full 10 lasts 5 seconds of game time.
constexpr float kFullTrigTime = 10;
constexpr float kCountdownRate = 2;  // seconds of countdown per second of game time
constexpr float kStopDelay = 0.5f;
constexpr float kNoCashShown = 1;
constexpr float kNoCashTextShown = 1.5f;
// Not quite zero: one second of game time takes a million real ones, so the level practically
// stands still.
constexpr float kPausedTimeScale = 0.000001f;
constexpr std::string_view kVehicleTag = "Player";

// A saved balance near the top of the range must not wrap into a debt.
int AddCoins(int balance, int amount) {
    // Widened before adding, so the sum itself cannot overflow: 2147483600 plus 500 is 2147484100,
    // which is above the int limit and is cut to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

}  // namespace

void FuelingTractor::Start() {
    trigTime = kFullTrigTime;
    isTrigStay = false;
    // The flag is class-wide and outlives a scene load; left set, it would make OnTriggerEnter
    // ignore the vehicle in the new scene.
    fuelingStart = false;
}

void FuelingTractor::Update() {
    if (Input::GetKeyUp(KeyCode::Escape) && BuyFuel->activeSelf()) {
        // The pause stays: the level screen lifts it when it starts.
        SceneManager::LoadScene(SavedState::Scene::levelsSelection);
        // The click follows the load request and belongs to the same key press.
        ButtonClick::PlayClick();
    }
    if (isTrigStay) {
        trigTime -= kCountdownRate * Time::deltaTime();
        if (trigTime <= 0) {
            isTrigStay = false;
            fuelingStart = true;
            fuelingPanel->SetActive(true);
        }
    }
    if (fuelingPanel->activeSelf() && fuelBar->fillAmount() >= 1) {
        fuelingPanel->SetActive(false);
        // Emptied as the panel closes, so that a later fuelling does not start with a full bar and
        // end at once.
        fuelBar->SetFillAmount(0);
        comeBackInstPanel->SetActive(true);
    }
    if (fuelTrigImg->activeSelf()) {
        Ref<Transform> first = fuelTrigImg->transform()->GetChild(0);
        Ref<Image> fill = first->GetComponent<Image>();
        // The ring fills as time runs out: 10 left gives 0, and 4 left gives 0.6.
        fill->SetFillAmount(1 - trigTime / kFullTrigTime);
    }
    coinsText->text = " " + std::to_string(PlayerPrefs::GetInt(Key::vCash));
}

void FuelingTractor::OnTriggerEnter(Collider& other) {
    // Further vehicle colliders are ignored while the countdown runs and after fuelling has begun,
    // so one stop opens one panel.
    if (!other.CompareTag(kVehicleTag) || isTrigStay || fuelingStart) return;
    isTrigStay = true;
    GamePlayUI::instance->GamePlayGUI->SetActive(false);
    BuyFuel->SetActive(true);
    Invoke("stopTractor", kStopDelay);
}

void FuelingTractor::stopTractor() {
    VehicleAdditions::FreezeCurrent();
    patrolTrig->SetEnabled(false);
    GamePlayUI::PauseGame();
}

// Brings a waiting stop forward. Without the cancel, a player who pays within the first half
// second would be frozen and paused again after the game had resumed. With no stop waiting it does
// nothing.
void FuelingTractor::HoldNow() {
    if (!IsInvoking("stopTractor")) return;
    CancelInvoke("stopTractor");
    stopTractor();
}

void FuelingTractor::BuyFuelFtn() {
    const int cash = PlayerPrefs::GetInt(Key::vCash);
    // A balance equal to the price is enough. Too little opens the video offer and returns with
    // the buy panel and the pause untouched.
    if (cash < kFuelPrice) {
        NoCashWatchVideo->SetActive(true);
        return;
    }
    HoldNow();
    PlayerPrefs::SetInt(Key::vCash, cash - kFuelPrice);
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

void FuelingTractor::watchToB() {
    PlayerPrefs::SetInt(Key::vCash, AddCoins(PlayerPrefs::GetInt(Key::vCash), kVideoCoins));
    Debug::Log("你获得500金币");
    NoCashWatchVideo->SetActive(false);
}

void FuelingTractor::noCash() {
    HoldNow();
    noCashNew->SetActive(true);
    // Must come after HoldNow, whose stopTractor pauses the game; the level then runs at normal
    // speed until CloseNoCash fails it.
    Time::SetTimeScale(1);
    Invoke("CloseNoCash", kNoCashShown);
}

void FuelingTractor::CloseNoCash() {
    noCashNew->SetActive(false);
    BuyFuel->SetActive(false);
    GamePlayUI::instance->LevelFailFtn();
}

void FuelingTractor::noCashDlg() {
    HoldNow();
    Time::SetTimeScale(1);
    // A repeated press restarts the 1.5 seconds instead of letting the earlier call hide the text
    // too soon.
    CancelInvoke("makeitFalse");
    noCashText->SetActive(true);
    Invoke("makeitFalse", kNoCashTextShown);
}

void FuelingTractor::makeitFalse() {
    // Ends the stretch of normal time that noCashDlg opened for its text, then swaps the old back
    // button for the new one.
    Time::SetTimeScale(kPausedTimeScale);
    noCashText->SetActive(false);
    backnew->SetActive(true);
    backOld->SetActive(false);
}

void FuelingTractor::backnewBtnFtn() {
    noCashText->SetActive(false);
    BuyFuel->SetActive(false);
    GamePlayUI::instance->LevelFailFtn();
}

void FuelingTractor::gotitToComeBack() {
    comeBackInstPanel->SetActive(false);
    levelCompTrigger->SetActive(true);
    forwardArros->SetActive(false);
    reverseArrows->SetActive(true);
    VehicleAdditions::ReleaseCurrent();
    GamePlayUI::instance->GamePlayGUI->SetActive(true);
    const float v = SavedState::VolumeFor(PlayerPrefs::GetString(Key::sounds));
    // A negative result means there is no volume to apply, and the current one is kept.
    if (v >= 0) AudioListener::SetVolume(v);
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
