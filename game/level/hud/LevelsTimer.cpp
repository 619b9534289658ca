/*
 * Counts levelTime down each frame and, when it runs out, either completes the level (corn
 * picking) or pauses the game and offers a rewarded video. From that dialog, control returns
 * through timeReward and GrantTimeReward, which restart the countdown, or through
 * rewardedVideoClose, which fails the level. The once flag keeps the end of the countdown from
 * being handled again on every later frame, and granting the reward arms it anew.
 */
#include "game/level/hud/LevelsTimer.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/Audio.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

namespace {

// The countdown ends at this remainder, not at zero. The frame that crosses it still writes the
// text, so a step from 0.51 to 0.49 leaves "0:00" on screen.
constexpr float kTimeOut = 0.5f;
constexpr float kCornPickingTime = 600;
constexpr float kRewardTime = 60;
constexpr float kNoVideoShown = 2;

// Both the scene name and the saved crop must match; a harvester scene with another crop counts as
// an ordinary timed level.
bool CornPickingLevel() {
    return SavedState::NameHas(Scenes::Active().name, SavedState::Marker::harvester) &&
           KeyStore::GetText(SavedState::Key::crop) == SavedState::Value::corn;
}

// Whole seconds first (halves away from zero), so the last half second of a minute reads "1:00"
// rather than "0:60"; a count carried below zero reads "0:00".
double WholeSeconds(float seconds) { return std::round(seconds > 0 ? static_cast<double>(seconds) : 0.0); }

}  // namespace

// Minutes come from the count already rounded, which keeps the seconds within 0 to 59. There is no
// hours part: 3599.6 rounds to 3600 and gives "60:00".
std::string LevelsTimer::FormatTime(float seconds) {
    const double t = WholeSeconds(seconds);
    const double minutes = std::floor(t / 60.0);
    return fmt::format("{:.0f}:{:02.0f}", minutes, t - minutes * 60.0);
}

void LevelsTimer::OnStart() {
    instance = this;
    once = true;
    isCornPicked = true;
    // Replaces the levelTime set through the field; other levels keep that value.
    if (CornPickingLevel()) levelTime = kCornPickingTime;
}

void LevelsTimer::OnFrame() {
    if (levelTime > kTimeOut) {
        levelTime -= Time::Delta();
        // Formatted again only when the whole seconds change or the text was set elsewhere.
        const double shown = WholeSeconds(levelTime);
        // shownSeconds_ starts at -1, which WholeSeconds cannot return, so the first counted frame
        // writes the text.
        if (shown != shownSeconds_ || timeText->text != shownText_) {
            shownText_ = FormatTime(levelTime);
            shownSeconds_ = shown;
            timeText->SetText(shownText_);
        }
        return;
    }
    levelTime = kTimeOut;
    // Past this point the code runs once per run-out. isCornPicked is cleared after a corn
    // completion and set again only in OnStart.
    if (!once || !isCornPicked) return;
    if (CornPickingLevel()) {
        levelCompCornPick();
        isCornPicked = false;
    } else {
        GamePlayUI::PauseGame();
        rewardedVideoDlg->SetActive(true);
        GameController::instance->deActivateUI();
    }
    once = false;
}

void LevelsTimer::timeReward() {
    // The grant may come after this scene is gone: it then does nothing.
    Ref<LevelsTimer> self = this;
    TavmoSdk::ShowVideoAd([self] {
        if (LevelsTimer* t = self.get()) t->GrantTimeReward();
    });
}

// Undoes what the run-out did: the dialog, the time scale, the HUD and the volume. levelTime has
// to be above kTimeOut when once is armed, or the next frame would count as another run-out. A
// later run-out then offers the dialog again.
void LevelsTimer::GrantTimeReward() {
    rewardedVideoDlg->SetActive(false);
    Time::SetScale(1);
    levelTime = kRewardTime;
    once = true;
    GameController::instance->ActivateUI();
    const float v = SavedState::VolumeFor(KeyStore::GetText(SavedState::Key::sounds));
    // PauseGame left the master volume at 0. A negative result means there is no volume to apply,
    // so it stays unchanged.
    if (v >= 0) Audio::SetMasterVolume(v);
}

// Refusing the video fails the level. once stays false, so OnFrame does not open the dialog again.
void LevelsTimer::rewardedVideoClose() {
    rewardedVideoDlg->SetActive(false);
    GameController::instance->ActivateUI();
    GamePlayUI::instance->LevelFailFtn();
}

void LevelsTimer::noVideoDlgFtn() {
    noVideoDlg->SetActive(true);
    CallLater("makeItFalse", kNoVideoShown);
}

void LevelsTimer::levelCompCornPick() {
    GamePlayUI::PauseGame();
    GamePlayUI::instance->LevelCompleteFtn();
}

void LevelsTimer::makeItFalse() { noVideoDlg->SetActive(false); }

void LevelsTimer::Register(Registry& r) {
    r.Type<LevelsTimer>("LevelsTimer")
        .Field("levelTime", &LevelsTimer::levelTime)
        .Field("timeText", &LevelsTimer::timeText)
        .Field("rewardedVideoDlg", &LevelsTimer::rewardedVideoDlg)
        .Field("noVideoDlg", &LevelsTimer::noVideoDlg)
        .Method("timeReward", &LevelsTimer::timeReward)
        .Method("GrantTimeReward", &LevelsTimer::GrantTimeReward)
        .Method("rewardedVideoClose", &LevelsTimer::rewardedVideoClose)
        .Method("noVideoDlgFtn", &LevelsTimer::noVideoDlgFtn)
        .Method("levelCompCornPick", &LevelsTimer::levelCompCornPick)
        .Method("makeItFalse", &LevelsTimer::makeItFalse);
}

}  // namespace furrow
