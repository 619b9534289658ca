/*
 * Runs the level's HUD: panels, coins, sound, steering mode, engine buttons and the level's
 * result. Handlers registered by name switch panels and write to KeyStore, which carries settings,
 * coins and unlocked levels from scene to scene. Pausing changes the global time scale and master
 * volume, so a paused panel is left either through ResumeGame or by loading a scene whose HUD
 * resets the scale in OnStart. OnStart also schedules justForDelay, which turns the stored
 * steering mode into vehicle settings.
 */
#include "game/level/hud/GamePlayUI.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/Audio.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/attach/backBodyDetach.hpp"
#include "game/promo/GameConfig.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/vehicle/FollowCamera.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow {

namespace {

using Key = SavedState::Key;
using Value = SavedState::Value;

// Close to zero but not zero: one real second advances scaled time by one microsecond.
constexpr float kPausedTimeScale = 0.000001f;
constexpr float kClickVolume = 0.05f;
constexpr float kControlDelay = 0.5f;

// A whole decimal number, blanks around it allowed; none for anything else (or out of range).
std::optional<int> WholeNumber(std::string_view s) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is removed by hand and "+500"
    // reads as 500.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while a
    // number too large for int reports an error.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Coin sums saturate rather than wrap.
int AddCoins(int balance, int amount) {
    // Widened before adding, because signed int overflow is undefined. A balance of 2147483647
    // plus 500 comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void RequestInterstitial() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->ShowInterstitial();
}

}  // namespace

void GamePlayUI::PauseGame() {
    Time::SetScale(kPausedTimeScale);
    Audio::SetMasterVolume(0);
}

void GamePlayUI::ResumeGame() {
    Time::SetScale(1);
    // A negative result means there is no volume to apply, and the master volume is left as it is.
    const float v = SavedState::VolumeFor(KeyStore::GetText(Key::sounds));
    if (v >= 0) Audio::SetMasterVolume(v);
}

int GamePlayUI::CashForLevel(int level) {
    // Counts levels from 1, unlike the stored currentLevel, which is an index from 0. Level 1
    // gives 1000 and level 2 gives 1500; a number outside the range gives a flat 2000.
    if (level >= 1 && level <= SavedState::levelCount) return 500 * (level + 1);
    return 2000;
}

void GamePlayUI::OnStart() {
    const std::string sounds = KeyStore::GetText(Key::sounds);
    // Any other stored text leaves both the volume and the two buttons as they were.
    if (sounds == Value::soundOn) {
        Audio::SetMasterVolume(1);
        SoundOnBtn->SetActive(true);
        SoundOffBtn->SetActive(false);
    } else if (sounds == Value::soundOff) {
        Audio::SetMasterVolume(0);
        SoundOnBtn->SetActive(false);
        SoundOffBtn->SetActive(true);
    }
    instance = this;
    // Restart, Next and Menu load a scene without calling ResumeGame, so the paused scale is still
    // in force when a level starts this way.
    Time::SetScale(1);
    // A horse scene hides the hand pointer and leaves the engine buttons alone; elsewhere the
    // engine starts out shown as off.
    if (SavedState::ActiveSceneHas(SavedState::Marker::horse)) {
        handPointer->SetActive(false);
    } else {
        EngineOffBtn->SetActive(false);
        EngineOnBtn->SetActive(true);
    }
    if (ButtonClick::instance) ButtonClick::instance->musicVoume(kClickVolume);
    CallLater("justForDelay", kControlDelay);
}

void GamePlayUI::OnFrame() {
    // The tests run in order of precedence: end and pause panels, then the purchase dialog, then
    // the HUD. When none is showing, the key does nothing.
    if (Input::BackReleased()) {
        if (CompletePanel->activeSelf() || FailPanel->activeSelf() || PausePanel->activeSelf()) {
            // Complete and fail end the scene: only the pause panel answers the key.
            if (PausePanel->activeSelf()) ResumeFtn();
        } else if (inappDlg->activeSelf()) {
            closeInappsDlg();
        } else if (GamePlayGUI->activeSelf()) {
            PauseFtn();
        }
    }
    // Read from the store each frame, so coins added by any code appear without telling the HUD.
    shownCash_.Show(*cashText, KeyStore::GetInt(Key::vCash));
}

void GamePlayUI::PauseFtn() {
    RequestInterstitial();
    PauseGame();
    PausePanel->SetActive(true);
    GamePlayGUI->SetActive(false);
    ButtonClick::PlayClick();
}

void GamePlayUI::ResumeFtn() {
    ResumeGame();
    PausePanel->SetActive(false);
    GamePlayGUI->SetActive(true);
    ButtonClick::PlayClick();
}

// Each call pays the reward again, so callers must make it once per completion, as FuelingTractor1
// does by emptying its bar first.
void GamePlayUI::LevelCompleteFtn() {
    RequestInterstitial();
    PauseGame();
    CompletePanel->SetActive(true);
    GamePlayGUI->SetActive(false);

    // The panel's reward text is the level's pay; a text that is no whole number pays nothing.
    const int cash = KeyStore::GetInt(Key::vCash);
    const int reward = WholeNumber(rewardCashText->text).value_or(0);
    KeyStore::SetInt(Key::vCash, AddCoins(cash, reward));

    const std::string unlockKey = SavedState::UnlockLevelsKey(KeyStore::GetText(Key::crop));
    // Tested on the value before this completion raises it.
    if (KeyStore::GetInt(unlockKey) == SavedState::lastLevelIndex)
        KeyStore::SetText(Key::unLockCorn, Value::flagTrue);
    const int level = KeyStore::GetInt(Key::currentLevel);
    const int unlocked = KeyStore::GetInt(unlockKey);
    // Only finishing the newest open level opens another: with 3 unlocked, completing level index
    // 3 stores 4, while replaying index 1 changes nothing. The second condition keeps the stored
    // index from passing lastLevelIndex.
    if (level == unlocked && unlocked <= SavedState::lastLevelIndex - 1) KeyStore::SetInt(unlockKey, unlocked + 1);
}

void GamePlayUI::LevelFailFtn() {
    PauseGame();
    // GamePlayGUI is not hidden here, unlike on completion; the back key still cannot pause,
    // because OnFrame tests FailPanel before the HUD.
    FailPanel->SetActive(true);
}

void GamePlayUI::RestartFtn() {
    Scenes::Load(Scenes::Active().name);
    ButtonClick::PlayClick();
}

void GamePlayUI::NextFtn() {
    // After a crop's last level the player picks a crop; otherwise the level list opens.
    if (KeyStore::GetInt(Key::currentLevel) == SavedState::lastLevelIndex)
        Scenes::Load(SavedState::Scene::cropSel);
    else
        Scenes::Load(SavedState::Scene::levelsSelection);
    ButtonClick::PlayClick();
}

void GamePlayUI::MenuFtn() {
    Scenes::Load(SavedState::Scene::mainMenu);
    ButtonClick::PlayClick();
}

void GamePlayUI::RateUsFtn() {
    App::OpenUrl(GameConfig::Current().gameStorePage);
    ButtonClick::PlayClick();
}

// Belongs to the button that shows the sound as on, so pressing it mutes the game. soundOffFtn is
// the reverse.
void GamePlayUI::soundOnFtn() {
    KeyStore::SetText(Key::sounds, Value::soundOff);
    Audio::SetMasterVolume(0);
    SoundOnBtn->SetActive(false);
    SoundOffBtn->SetActive(true);
    ButtonClick::PlayClick();
}

void GamePlayUI::soundOffFtn() {
    KeyStore::SetText(Key::sounds, Value::soundOn);
    Audio::SetMasterVolume(1);
    SoundOnBtn->SetActive(true);
    SoundOffBtn->SetActive(false);
    ButtonClick::PlayClick();
}

// The three headlight handlers pass visibility round a ring: headLightOn, headLightOnHighBeam,
// headLightOff, then headLightOn again. Each hides its own object and shows the next, so the ring
// works only if one of the three is showing at the start.
void GamePlayUI::headLightOnFtn() {
    headLightOnHighBeam->SetActive(true);
    headLightOn->SetActive(false);
}

void GamePlayUI::headLightHighBeamFtn() {
    headLightOff->SetActive(true);
    headLightOnHighBeam->SetActive(false);
}

void GamePlayUI::headLightOffFtn() {
    headLightOff->SetActive(false);
    headLightOn->SetActive(true);
}

// The HUD stays active beneath the dialog, which is why OnFrame checks the dialog first: the back
// key then closes it instead of pausing.
void GamePlayUI::openInappsDlg() {
    PauseGame();
    inappDlg->SetActive(true);
    backBottom->SetActive(false);
}

void GamePlayUI::closeInappsDlg() {
    backBottom->SetActive(true);
    inappDlg->SetActive(false);
    ResumeGame();
}

void GamePlayUI::AddCash(int level) {
    KeyStore::SetInt(Key::vCash, AddCoins(KeyStore::GetInt(Key::vCash), CashForLevel(level)));
}

void GamePlayUI::justForDelay() {
    VehicleSettings& kit = VehicleSettings::Instance();
    const std::string mode = KeyStore::GetText(Key::controlMode);
    // Each known mode writes both flags, so tilt and wheel are not on together, and both off means
    // buttons. An unknown mode leaves the flags unchanged.
    if (mode == Value::tilt) {
        kit.useAccelerometerForSteering = true;
        kit.useSteeringWheelForSteering = false;
    } else if (mode == Value::steering) {
        // The horse has no steering wheel: it steers by buttons.
        kit.useAccelerometerForSteering = false;
        kit.useSteeringWheelForSteering = !SavedState::ActiveSceneHas(SavedState::Marker::horse);
    } else if (mode == Value::buttons) {
        kit.useAccelerometerForSteering = false;
        kit.useSteeringWheelForSteering = false;
    }
    // The corn picking level takes the keyboard type; every other level puts the on-screen type
    // back, so a level reached from it without the main menu can still be driven.
    const bool cornPicking =
        SavedState::ActiveSceneHas(SavedState::Marker::harvester) && KeyStore::GetText(Key::crop) == Value::corn;
    kit.controllerType = cornPicking ? ControllerType::Keyboard : ControllerType::Mobile;
}

// Cycles tilt, steering wheel, buttons and back to tilt. The choice is stored as well as applied,
// so justForDelay restores it in the next level.
void GamePlayUI::ChangeControlFtn() {
    VehicleSettings& kit = VehicleSettings::Instance();
    if (kit.useAccelerometerForSteering) {
        kit.useAccelerometerForSteering = false;
        kit.useSteeringWheelForSteering = true;
        KeyStore::SetText(Key::controlMode, Value::steering);
    } else if (kit.useSteeringWheelForSteering) {
        // The tilt flag is already false in this branch, so clearing the wheel is enough to reach
        // buttons.
        kit.useSteeringWheelForSteering = false;
        KeyStore::SetText(Key::controlMode, Value::buttons);
    } else {
        kit.useAccelerometerForSteering = true;
        kit.useSteeringWheelForSteering = false;
        KeyStore::SetText(Key::controlMode, Value::tilt);
    }
    ButtonClick::PlayClick();
}

// Swaps between tilt and buttons only. If the wheel flag is set while tilt is off, neither branch
// runs and the press just clicks.
void GamePlayUI::ChangeHorseControlFtn() {
    VehicleSettings& kit = VehicleSettings::Instance();
    if (kit.useAccelerometerForSteering) {
        kit.useAccelerometerForSteering = false;
        kit.useSteeringWheelForSteering = false;
        KeyStore::SetText(Key::controlMode, Value::buttons);
    } else if (!kit.useSteeringWheelForSteering) {
        kit.useAccelerometerForSteering = true;
        KeyStore::SetText(Key::controlMode, Value::tilt);
    }
    ButtonClick::PlayClick();
}

void GamePlayUI::EngineOn() {
    Ref<VehicleController> vehicle = VehicleAdditions::instance;
    // Pressed in the frame a vehicle is shown, before it has started: nothing to start yet.
    if (!vehicle) return;
    VehicleAdditions::StartEngineFtn(*vehicle);
    EngineOffBtn->SetActive(true);
    EngineOnBtn->SetActive(false);
    handPointer->SetActive(false);
    ButtonClick::PlayClick();
}

void GamePlayUI::EngineOff() {
    Ref<VehicleController> vehicle = VehicleAdditions::instance;
    // With the engine already stopped, the buttons stay as they are and no click is played.
    if (!vehicle || !vehicle->engineRunning) return;
    VehicleAdditions::KillEngine(*vehicle);
    EngineOffBtn->SetActive(false);
    EngineOnBtn->SetActive(true);
    ButtonClick::PlayClick();
}

void GamePlayUI::brakeTractor() {
    // Before any vehicle has started (the intro, the corn picking level) there is nothing to hold.
    if (!VehicleAdditions::instance) return;
    // Nothing in the HUD releases it.
    VehicleAdditions::FreezeCurrent();
}

// --- detach button (implement attach and detach) ---------------------------------------------

void GamePlayUI::detachBtnFtn() {
    // Needs a backBodyDetach that has already set its instance; the camera change afterwards is
    // skipped when no follow camera is found.
    backBodyDetach::instance->detachBody();
    // The active vehicle camera; the scene has one follow camera per variant.
    if (FollowCamera* cam = FindAnyOfType<FollowCamera>()) {
        cam->distance = 7;
        cam->height = 4;
    }
    ButtonClick::PlayClick();
}

void GamePlayUI::Register(Registry& r) {
    // These strings are separate from the C++ names, so renaming a member does not rename its
    // entry. "justForDelay" must keep matching the name OnStart passes to CallLater.
    r.Type<GamePlayUI>("GamePlayUI")
        .Field("SoundOnBtn", &GamePlayUI::SoundOnBtn)
        .Field("SoundOffBtn", &GamePlayUI::SoundOffBtn)
        .Field("GamePlayGUI", &GamePlayUI::GamePlayGUI)
        .Field("PausePanel", &GamePlayUI::PausePanel)
        .Field("CompletePanel", &GamePlayUI::CompletePanel)
        .Field("FailPanel", &GamePlayUI::FailPanel)
        .Field("headLightOn", &GamePlayUI::headLightOn)
        .Field("headLightOnHighBeam", &GamePlayUI::headLightOnHighBeam)
        .Field("headLightOff", &GamePlayUI::headLightOff)
        .Field("EngineOnBtn", &GamePlayUI::EngineOnBtn)
        .Field("EngineOffBtn", &GamePlayUI::EngineOffBtn)
        .Field("handPointer", &GamePlayUI::handPointer)
        .Field("cashText", &GamePlayUI::cashText)
        .Field("inappDlg", &GamePlayUI::inappDlg)
        .Field("backBottom", &GamePlayUI::backBottom)
        .Field("rewardCashText", &GamePlayUI::rewardCashText)
        .Method("justForDelay", &GamePlayUI::justForDelay)
        .Method("PauseFtn", &GamePlayUI::PauseFtn)
        .Method("ResumeFtn", &GamePlayUI::ResumeFtn)
        .Method("LevelCompleteFtn", &GamePlayUI::LevelCompleteFtn)
        .Method("LevelFailFtn", &GamePlayUI::LevelFailFtn)
        .Method("RestartFtn", &GamePlayUI::RestartFtn)
        .Method("NextFtn", &GamePlayUI::NextFtn)
        .Method("MenuFtn", &GamePlayUI::MenuFtn)
        .Method("RateUsFtn", &GamePlayUI::RateUsFtn)
        .Method("soundOnFtn", &GamePlayUI::soundOnFtn)
        .Method("soundOffFtn", &GamePlayUI::soundOffFtn)
        .Method("ChangeControlFtn", &GamePlayUI::ChangeControlFtn)
        .Method("ChangeHorseControlFtn", &GamePlayUI::ChangeHorseControlFtn)
        .Method("headLightOnFtn", &GamePlayUI::headLightOnFtn)
        .Method("headLightHighBeamFtn", &GamePlayUI::headLightHighBeamFtn)
        .Method("headLightOffFtn", &GamePlayUI::headLightOffFtn)
        .Method("openInappsDlg", &GamePlayUI::openInappsDlg)
        .Method("closeInappsDlg", &GamePlayUI::closeInappsDlg)
        .Method("AddCash", &GamePlayUI::AddCash)
        .Method("EngineOn", &GamePlayUI::EngineOn)
        .Method("EngineOff", &GamePlayUI::EngineOff)
        .Method("brakeTractor", &GamePlayUI::brakeTractor)
        .Method("detachBtnFtn", &GamePlayUI::detachBtnFtn);
}

}  // namespace furrow
