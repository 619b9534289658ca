/*
 * Runs the level screen: it picks a starting page from the saved progress, enables the levels that
 * are open and turns button presses into scene loads, page turns, adverts and purchases. Progress
 * is one stored number per crop, the highest open level index, which is read from the store
 * whenever it is needed. The methods that raise this number write the store first and then refresh
 * the buttons from it. The current page lives only in counte and starts anew with each visit.
 */
#include "game/frontend/LevelSelection.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/frontend/ScreenRules.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/promo/PurchaseHandler.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

namespace {
constexpr int kLastPage = 3;
// Indices start at 0, so a stored 0 opens level 1 alone and the last index opens all nine.
constexpr int kAllOpen = SavedState::lastLevelIndex;
}  // namespace

int LevelSelection::OpenValue() { return KeyStore::GetInt(SavedState::UnlockLevelsKey()); }

std::array<Ref<SceneObject>, 9> LevelSelection::LevelButtons() const {
    return {Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9};
}

// The nine buttons are switched on whatever the page; pages differ here only in which arrows show.
void LevelSelection::ShowPage(bool next, bool prev) {
    for (const Ref<SceneObject>& level : LevelButtons()) level->SetActive(true);
    nextBtn->SetActive(next);
    prevBtn->SetActive(prev);
}

void LevelSelection::OnStart() {
    instance = this;

    // Opens on the page that holds the newest open level: a stored 3 gives page 1, 5 gives page 2
    // with both arrows, and the last index gives page 3 with only the back arrow.
    if (OpenValue() <= 3) {
        ShowPage(true, false);
        counte = 1;
    } else if (OpenValue() >= 4 && OpenValue() <= 7) {
        ShowPage(true, true);
        counte = 2;
    } else if (OpenValue() == kAllOpen) {
        ShowPage(false, true);
        counte = 3;
    }
    // Above 8 (the store changed from outside) no page is set.

    for (std::size_t i = 0; i < levels.size(); ++i)
        ScreenRules::SetUsable(levels[i], static_cast<int>(i) <= OpenValue());

    // Nothing is left to unlock. The >= also covers a stored value above the last index.
    if (OpenValue() >= kAllOpen) disableUnlockBtn();

    ScreenRules::NormalSpeed();
    ScreenRules::ScheduleAnims(*this);
}

void LevelSelection::OnFrame() {
    // Acts only when the back key is released. An open video dialog is closed first; otherwise
    // back leaves the screen.
    if (!ScreenRules::BackReleased()) return;
    if (ScreenRules::IsOpen(videoDlg)) watchVideoClose();
    else backBtnFtn();
    ButtonClick::PlayClick();
}

// Takes the number as shown, 1 to 9, and stores the zero-based index: level 7 is saved as 6. The
// control selection scene comes next, not the level itself.
void LevelSelection::LoadLevel(int levelNumber) {
    Scenes::Load(SavedState::Scene::controlSelection);
    KeyStore::SetInt(Key::currentLevel, levelNumber - 1);
    ButtonClick::PlayClick();
}

// One method per level gives each its own registered name to be called by.
void LevelSelection::loadLevel1() { LoadLevel(1); }
void LevelSelection::loadLevel2() { LoadLevel(2); }
void LevelSelection::loadLevel3() { LoadLevel(3); }
void LevelSelection::loadLevel4() { LoadLevel(4); }
void LevelSelection::loadLevel5() { LoadLevel(5); }
void LevelSelection::loadLevel6() { LoadLevel(6); }
void LevelSelection::loadLevel7() { LoadLevel(7); }
void LevelSelection::loadLevel8() { LoadLevel(8); }
void LevelSelection::loadLevel9() { LoadLevel(9); }

void LevelSelection::nextBtnFtn() {
    // Stops at the last page: from 2 it moves to 3 and redraws, while at 3 a press only clicks.
    if (counte <= kLastPage - 1) {
        ++counte;
        updateLevels();
    }
    ButtonClick::PlayClick();
}

void LevelSelection::prevBtnFtn() {
    if (counte >= 1) {
        --counte;
        updateLevels();
    }
    ButtonClick::PlayClick();
}

// Brings the arrows in line with counte, so it has to run after counte changes. A value outside 1
// to 3 leaves them as they are.
void LevelSelection::updateLevels() {
    switch (counte) {
        case 1: ShowPage(true, false); break;
        case 2: ShowPage(true, true); break;
        case 3: ShowPage(false, true); break;
        default: break;
    }
}

void LevelSelection::openWatchVideoDlg() {
    // The reward reaches the screen only while it still exists; the key is written regardless.
    Ref<LevelSelection> self = this;
    TavmoSdk::ShowVideoAd([self] {
        if (LevelSelection* screen = self.get()) screen->unlockPurchased();
        else KeyStore::SetInt(SavedState::UnlockLevelsKey(), kAllOpen);
    });
    levelsDlg->SetActive(false);
    ButtonClick::PlayClick();
}

// Only switches buttons on, never off, which is enough because its callers only raise the open
// value. They must store the new value first, since the loop's limit is read from the store.
void LevelSelection::MakeOpenLevelsUsable() {
    for (std::size_t i = 0; i < levels.size() && static_cast<int>(i) <= OpenValue(); ++i)
        ScreenRules::SetUsable(levels[i], true);
}

// Opens every level of the saved crop. The store is written before the buttons are refreshed, as
// the refresh reads it back.
void LevelSelection::unlockPurchased() {
    KeyStore::SetInt(SavedState::UnlockLevelsKey(), kAllOpen);
    MakeOpenLevelsUsable();
    disableUnlockBtn();
}

void LevelSelection::unlockAllLevels() {
    // Only asks the shop to start the purchase; no level is opened here. Without a shop instance
    // the press just clicks.
    if (PurchaseHandler* shop = PurchaseHandler::instance.get()) shop->Purchase("unlock_all_levels");
    ButtonClick::PlayClick();
}

void LevelSelection::disableUnlockBtn() { ScreenRules::SetUsable(unLockLevelsBtn, false); }

void LevelSelection::watchVideoClose() {
    videoDlg->SetActive(false);
    levelsDlg->SetActive(true);
    ButtonClick::PlayClick();
}

void LevelSelection::backBtnFtn() {
    // The dialog counts as a step of its own: the first press returns to the levels, the next one
    // loads the crop selection.
    if (ScreenRules::IsOpen(videoDlg)) {
        videoDlg->SetActive(false);
        levelsDlg->SetActive(true);
    } else {
        Scenes::Load(SavedState::Scene::cropSel);
    }
}

void LevelSelection::videoBack() { videoDlg->SetActive(false); }

void LevelSelection::noVideoFtn() {
    ScreenRules::ShowNote(*this, *noVideoDlg);
    ButtonClick::PlayClick();
}

void LevelSelection::makeitFalse() { noVideoDlg->SetActive(false); }

void LevelSelection::unlockNextLevel() { ButtonClick::PlayClick(); }

// Opens one more level, unlike unlockPurchased, which opens all of them.
void LevelSelection::onRewardedVideoSuccess() {
    // The key depends on the saved crop, so it is built once and the read, the write and the test
    // below share it.
    const std::string key = SavedState::UnlockLevelsKey();
    const int n = KeyStore::GetInt(key);
    // A stored 3 becomes 4. At the last index the number stays put, so it can't run past the nine
    // levels.
    if (n <= kAllOpen - 1) KeyStore::SetInt(key, n + 1);
    // Read back after the write, so the step that opens the last level also sets the corn flag, as
    // does any later reward.
    if (KeyStore::GetInt(key) == kAllOpen) KeyStore::SetText(Key::unLockCorn, Value::flagTrue);
    MakeOpenLevelsUsable();
    // Closes the video dialog if it is open; otherwise this leaves for the crop selection.
    backBtnFtn();
}

void LevelSelection::animsDelay() {
    for ([[maybe_unused]] const Ref<Animator>& a : uiAnims) {
    }
}

// As a static member this can also bind the private makeitFalse. Code that refers to a method by
// text depends on the spelling here.
void LevelSelection::Register(Registry& r) {
    r.Type<LevelSelection>("LevelSelection")
        .Field("Level1", &LevelSelection::Level1)
        .Field("Level2", &LevelSelection::Level2)
        .Field("Level3", &LevelSelection::Level3)
        .Field("Level4", &LevelSelection::Level4)
        .Field("Level5", &LevelSelection::Level5)
        .Field("Level6", &LevelSelection::Level6)
        .Field("Level7", &LevelSelection::Level7)
        .Field("Level8", &LevelSelection::Level8)
        .Field("Level9", &LevelSelection::Level9)
        .Field("levels", &LevelSelection::levels)
        .Field("nextBtn", &LevelSelection::nextBtn)
        .Field("prevBtn", &LevelSelection::prevBtn)
        .Field("unLockLevelsBtn", &LevelSelection::unLockLevelsBtn)
        .Field("videoDlg", &LevelSelection::videoDlg)
        .Field("levelsDlg", &LevelSelection::levelsDlg)
        .Field("noVideoDlg", &LevelSelection::noVideoDlg)
        .Field("uiAnims", &LevelSelection::uiAnims)
        .Field("loadingImg", &LevelSelection::loadingImg)
        .Method("loadLevel1", &LevelSelection::loadLevel1)
        .Method("loadLevel2", &LevelSelection::loadLevel2)
        .Method("loadLevel3", &LevelSelection::loadLevel3)
        .Method("loadLevel4", &LevelSelection::loadLevel4)
        .Method("loadLevel5", &LevelSelection::loadLevel5)
        .Method("loadLevel6", &LevelSelection::loadLevel6)
        .Method("loadLevel7", &LevelSelection::loadLevel7)
        .Method("loadLevel8", &LevelSelection::loadLevel8)
        .Method("loadLevel9", &LevelSelection::loadLevel9)
        .Method("nextBtnFtn", &LevelSelection::nextBtnFtn)
        .Method("prevBtnFtn", &LevelSelection::prevBtnFtn)
        .Method("updateLevels", &LevelSelection::updateLevels)
        .Method("openWatchVideoDlg", &LevelSelection::openWatchVideoDlg)
        .Method("unlockPurchased", &LevelSelection::unlockPurchased)
        .Method("unlockAllLevels", &LevelSelection::unlockAllLevels)
        .Method("disableUnlockBtn", &LevelSelection::disableUnlockBtn)
        .Method("watchVideoClose", &LevelSelection::watchVideoClose)
        .Method("backBtnFtn", &LevelSelection::backBtnFtn)
        .Method("videoBack", &LevelSelection::videoBack)
        .Method("noVideoFtn", &LevelSelection::noVideoFtn)
        .Method("unlockNextLevel", &LevelSelection::unlockNextLevel)
        .Method("onRewardedVideoSuccess", &LevelSelection::onRewardedVideoSuccess)
        .Method("animsDelay", &LevelSelection::animsDelay)
        .Method("makeitFalse", &LevelSelection::makeitFalse);
}

}  // namespace furrow
