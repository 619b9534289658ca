/*
 * Puts the crop pickers to work and shortens the level time for each one hired. The saved hire
 * count survives the level, so justDelay first restores the earlier hires, and later ones come
 * through purchasePicker or watchVideo, which both end in onRewardedVideoSuccess. Each path stores
 * the shortened time in tempLevelTime, the base from which OnFrame works out the progress
 * percentage in a corn level.
 */
#include "game/level/workers/PickerManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/hud/LevelsTimer.hpp"
#include "game/level/workers/farmerPickSetter.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

namespace {
using Key = SavedState::Key;
constexpr float kStartDelay = 0.5f;
}  // namespace

// Share of the base time already used up: 90 left of 120 gives 100 - 75, shown as "25%". More time
// left than the base gives a negative figure: 126 of 120 shows "-05%". The base must not be 0.
std::string PickerManager::ProgressText(float levelTime, float baseTime) {
    const double done = 100.0 - static_cast<double>(levelTime) / static_cast<double>(baseTime) * 100.0;
    // Halves away from zero; the sign does not count towards the two digits.
    const long percent = std::lround(done);
    return percent < 0 ? fmt::format("-{:02}%", -percent) : fmt::format("{:02}%", percent);
}

// A negative saved count is read as no hires.
int PickerManager::Hires() { return std::max(0, KeyStore::GetInt(Key::pickerNum)); }

void PickerManager::OnStart() {
    instance = this;
    CallLater("justDelay", kStartDelay);
}

void PickerManager::OnFrame() {
    // Zero means that no base time has been taken yet; returning here also keeps ProgressText from
    // dividing by zero.
    if (tempLevelTime == 0) return;
    if (!KeyStore::TextIs(Key::crop, SavedState::Value::corn)) return;
    myText->text = ProgressText(LevelsTimer::instance->levelTime, tempLevelTime);
}

void PickerManager::justDelay() {
    // A count above the last hire (an older save) means all four at work.
    const int hires = std::min(Hires(), maxHires);
    Ref<LevelsTimer> timer = LevelsTimer::instance;
    // The first picker works without being hired, so n hires mean n + 1 workers and the time is
    // divided by n + 1: 120 becomes 60, 40 or 30 for 1, 2 or 3 hires.
    startPicker1();
    switch (hires) {
        case 1:
            startPicker2();
            timer->levelTime *= 0.5f;
            break;
        case 2:
            startPicker2();
            startPicker3();
            timer->levelTime /= 3.0f;
            break;
        case 3:
            startPicker2();
            startPicker3();
            grantPicker4();
            timer->levelTime *= 0.25f;
            break;
        default:
            break;
    }
    // Taken after the division, so that progress starts from 0% of the shortened time and not part
    // of the way through.
    tempLevelTime = timer->levelTime;
}

// Cash equal to the price is enough. Both tests come before the payment, and the hire limit is the
// same one the grant applies, so coins are not taken for a hire that is then refused.
void PickerManager::purchasePicker() {
    const int cash = KeyStore::GetInt(Key::vCash);
    if (cash < pickerPrice) return;
    // No coins for a worker who cannot come.
    if (Hires() >= maxHires) return;
    KeyStore::SetInt(Key::vCash, cash - pickerPrice);
    onRewardedVideoSuccess();
}

void PickerManager::watchVideo() {
    // The grant may come after this scene is gone: it then does nothing.
    Ref<PickerManager> self = this;
    TavmoSdk::ShowVideoAd([self] {
        if (PickerManager* m = self.get()) m->onRewardedVideoSuccess();
    });
    ButtonClick::PlayClick();
}

void PickerManager::onRewardedVideoSuccess() {
    const int hires = Hires();
    if (hires >= maxHires) return;
    // Saved before the worker starts, so the next level's justDelay counts this hire too. The new
    // count n brings worker n + 1: a count of 1 starts picker2, and 2 starts picker3.
    KeyStore::SetInt(Key::pickerNum, hires + 1);
    switch (hires + 1) {
        case 1:
            startPicker2();
            break;
        case 2:
            startPicker3();
            break;
        default:
            grantPicker4();
            break;
    }
    Ref<LevelsTimer> timer = LevelsTimer::instance;
    // Halves what is left at this moment, whichever hire it is, and makes that the new base: with
    // 60 left, both values become 30 and the percentage counts from 0 again.
    timer->levelTime *= 0.5f;
    tempLevelTime = timer->levelTime;
}

// Sets only a flag on the worker's own component, so starting the same picker twice does no more
// than once.
void PickerManager::StartWorking(const Ref<SceneObject>& picker) {
    Ref<farmerPickSetter> worker = picker->GetComponent<farmerPickSetter>();
    worker->startWorking = true;
}

void PickerManager::startPicker1() { StartWorking(picker1); }
void PickerManager::startPicker2() { StartWorking(picker2); }
void PickerManager::startPicker3() { StartWorking(picker3); }
void PickerManager::startPicker4() { StartWorking(picker4); }

// The last worker to be hired, so the hiring dialog closes with him; justDelay uses this too when
// the saved count is already full.
void PickerManager::grantPicker4() {
    pickerDlg->SetActive(false);
    startPicker4();
}

void PickerManager::Register(Registry& r) {
    r.Type<PickerManager>("PickerManager")
        .Field("picker1", &PickerManager::picker1)
        .Field("picker2", &PickerManager::picker2)
        .Field("picker3", &PickerManager::picker3)
        .Field("picker4", &PickerManager::picker4)
        .Field("pickerDlg", &PickerManager::pickerDlg)
        .Field("myText", &PickerManager::myText)
        .Field("noVideoDlg", &PickerManager::noVideoDlg)
        .Field("noCashDlg", &PickerManager::noCashDlg)
        .Field("watchvideoImg", &PickerManager::watchvideoImg)
        .Field("watchvideoText", &PickerManager::watchvideoText)
        .Method("purchasePicker", &PickerManager::purchasePicker)
        .Method("watchVideo", &PickerManager::watchVideo)
        .Method("onRewardedVideoSuccess", &PickerManager::onRewardedVideoSuccess)
        .Method("startPicker1", &PickerManager::startPicker1)
        .Method("startPicker2", &PickerManager::startPicker2)
        .Method("startPicker3", &PickerManager::startPicker3)
        .Method("startPicker4", &PickerManager::startPicker4)
        .Method("justDelay", &PickerManager::justDelay);
}

}  // namespace furrow
