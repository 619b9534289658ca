/*
 * Runs the crop screen, where the key store holds the choice and the unlock flags, and the objects
 * only mirror them. The start repairs an unknown saved crop, shows the page and glow of the saved
 * one and removes the locks already opened. Wheat can be taken at once, while corn needs its flag,
 * which a video reward or onCropUnlocked writes. Rice and cotton taps look at the progress of the
 * crop saved at that moment. The crops sit on two pages, wheat with corn and rice with cotton, and
 * turning a page does not change the saved crop.
 */
#include "game/frontend/cropSelection.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/frontend/ScreenRules.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/promo/PurchaseHandler.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

namespace {
// Positions in the array that Glows() returns; both must keep the same order, or the wrong crop
// lights up.
constexpr std::size_t kWheat = 0, kCorn = 1, kRice = 2, kCotton = 3;
}  // namespace

// Builds a new array of handles at each call. The callers pass it straight to ShowOnlyGlow, so the
// temporary outlives the span made from it.
std::array<Ref<SceneObject>, 4> cropSelection::Glows() const { return {WheatGlow, CornGlow, riceGlow, CottonGlow}; }

bool cropSelection::AllLevelsOpen() {
    // Checks the saved crop's own key: with "Wheat" saved, "UnlockLevelsWheat" must be at least 8,
    // so 7 fails. A key never written reads 0 and fails too.
    return KeyStore::GetInt(SavedState::UnlockLevelsKey()) >= SavedState::lastLevelIndex;
}

void cropSelection::OnStart() {
    instance = this;
    ScreenRules::NormalSpeed();

    // Reads the store at each call, so the tests below already see "Wheat" if the next step had to
    // write it.
    const auto crop = [] { return KeyStore::GetText(Key::crop); };
    if (crop() != Value::wheat && crop() != Value::corn && crop() != Value::rice && crop() != Value::cotton)
        KeyStore::SetText(Key::crop, Value::wheat);
    // A crop other than wheat needs its unlock flag as well as the saved name. If the flag is
    // missing, no branch runs and the page and glows stay as the scene set them.
    if (crop() == Value::wheat) {
        WheatCornCrop();
        ScreenRules::ShowOnlyGlow(Glows(), kWheat);
    } else if (crop() == Value::corn && ScreenRules::FlagSet(Key::unLockCorn)) {
        CornLock->SetActive(false);
        ScreenRules::ShowOnlyGlow(Glows(), kCorn);
        WheatCornCrop();
    } else if (crop() == Value::rice && ScreenRules::FlagSet(Key::unLockrice)) {
        riceLock->SetActive(false);
        ScreenRules::ShowOnlyGlow(Glows(), kRice);
        riceCottonCrop();
    } else if (crop() == Value::cotton && ScreenRules::FlagSet(Key::unLockCotton)) {
        cottonLock->SetActive(false);
        ScreenRules::ShowOnlyGlow(Glows(), kCotton);
        riceCottonCrop();
    }

    // Runs for every crop, not just the saved one, so crops unlocked earlier also appear without a
    // lock.
    if (ScreenRules::FlagSet(Key::unLockCotton)) cottonLock->SetActive(false);
    if (ScreenRules::FlagSet(Key::unLockrice)) riceLock->SetActive(false);
    if (ScreenRules::FlagSet(Key::unLockCorn)) CornLock->SetActive(false);

    ScreenRules::ScheduleAnims(*this);

    // Brings back on each visit the look that cropPurDone gave the screen when the purchase went
    // through.
    if (KeyStore::GetText(Key::cropPurchased) == Value::cropPurchasedYes) {
        unlockText->SetEnabled(false);
        afterPmtText->SetEnabled(true);
        inapBtn->SetActive(false);
    }
}

void cropSelection::OnFrame() {
    if (ScreenRules::BackReleased()) {
        // Back closes one layer at a time: the video dialog first, then the shop, and only with
        // both closed does it leave for the garage.
        if (ScreenRules::IsOpen(videoDlg)) watchVideoClose();
        else if (ScreenRules::IsOpen(inappDlg)) closeInappsDlg();
        else backBtnFtn();
    }
    // Refreshed each frame, so a changed balance shows up without anyone telling this screen.
    ScreenRules::ShowCash(*myCash);
}

void cropSelection::WheatCropSelected() {
    ScreenRules::ShowOnlyGlow(Glows(), kWheat);
    KeyStore::SetText(Key::crop, Value::wheat);
    ButtonClick::PlayClick();
}

void cropSelection::CornCropSelected() {
    if (ScreenRules::FlagSet(Key::unLockCorn)) {
        CornLock->SetActive(false);
        ScreenRules::ShowOnlyGlow(Glows(), kCorn);
        KeyStore::SetText(Key::crop, Value::corn);
    } else {
        // Remembers what the video is for, since onCropUnlocked acts only when this says corn. The
        // saved crop stays as it was until corn is really chosen.
        whichCrop = Value::corn;
        // The reward callback is a static function that only writes the flag, so it does not need
        // this screen; another tap on corn then selects it.
        TavmoSdk::ShowVideoAd(&cropSelection::unLockCorn);
    }
    ButtonClick::PlayClick();
}

void cropSelection::unLockCorn() { KeyStore::SetText(Key::unLockCorn, Value::flagTrue); }

void cropSelection::riceCropSelected() {
    // Below the last level the tap does nothing at all, not even the click sound. Past this check
    // only the lock is hidden; the saved crop and the glow do not change.
    if (!AllLevelsOpen()) return;
    riceLock->SetActive(false);
    ButtonClick::PlayClick();
}

void cropSelection::CottonCropSelected() {
    if (!AllLevelsOpen()) return;
    cottonLock->SetActive(false);
    ButtonClick::PlayClick();
}

// Shows the first page. Only the right arrow is offered here, and riceCottonCrop is the mirror
// image with only the left one.
void cropSelection::WheatCornCrop() {
    WheatCrop->SetActive(true);
    CornCrop->SetActive(true);
    riceCrop->SetActive(false);
    cottonCrop->SetActive(false);
    rightNBtn->SetActive(true);
    LeftNBtn->SetActive(false);
    ButtonClick::PlayClick();
}

void cropSelection::riceCottonCrop() {
    WheatCrop->SetActive(false);
    CornCrop->SetActive(false);
    riceCrop->SetActive(true);
    cottonCrop->SetActive(true);
    rightNBtn->SetActive(false);
    LeftNBtn->SetActive(true);
    ButtonClick::PlayClick();
}

// Passes nothing on to the level screen; the choice travels in the saved "Crop" key.
void cropSelection::nextBtnFtn() {
    Scenes::Load(SavedState::Scene::levelsSelection);
    ButtonClick::PlayClick();
}

void cropSelection::backBtnFtn() {
    Scenes::Load(SavedState::Scene::garage);
    ButtonClick::PlayClick();
}

void cropSelection::PlayVideo() {
    // Starts the "crop_unlock" purchase; when no purchase handler exists, the button only clicks.
    if (PurchaseHandler* shop = PurchaseHandler::instance.get()) shop->Purchase("crop_unlock");
    ButtonClick::PlayClick();
}

// Completes the purchase on screen: closes the video dialog, swaps the offer text for the paid
// text and removes the buy button. The saved "yes" lets OnStart repeat this on later visits.
void cropSelection::cropPurDone() {
    watchVideoClose();
    unlockText->SetEnabled(false);
    afterPmtText->SetEnabled(true);
    inapBtn->SetActive(false);
    KeyStore::SetText(Key::cropPurchased, Value::cropPurchasedYes);
}

void cropSelection::onCropUnlocked() {
    if (whichCrop != Value::corn) return;
    // The flag must be written before the call below, which then takes the unlocked branch and
    // selects corn; without it the call would ask for another video.
    KeyStore::SetText(Key::unLockCorn, Value::flagTrue);
    CornCropSelected();
}

void cropSelection::openInappsDlg() { ScreenRules::OpenShop(*inappDlg, *backBottom); }
void cropSelection::closeInappsDlg() { ScreenRules::CloseShop(*inappDlg, *backBottom); }

void cropSelection::watchVideoClose() {
    videoDlg->SetActive(false);
    ButtonClick::PlayClick();
}

void cropSelection::noVideoDlg() { ScreenRules::ShowNote(*this, *novideoText); }
void cropSelection::makeitFalse() { novideoText->SetActive(false); }

void cropSelection::animsDelay() {
    for ([[maybe_unused]] const Ref<Animator>& a : uiAnims) {
    }
}

// The names are plain text, so the compiler will not notice a mismatch. "animsDelay" and
// "makeitFalse" must stay equal to the names ScreenRules gives to CallLater.
void cropSelection::Register(Registry& r) {
    r.Type<cropSelection>("cropSelection")
        .Field("WheatCrop", &cropSelection::WheatCrop)
        .Field("CornCrop", &cropSelection::CornCrop)
        .Field("riceCrop", &cropSelection::riceCrop)
        .Field("cottonCrop", &cropSelection::cottonCrop)
        .Field("WheatGlow", &cropSelection::WheatGlow)
        .Field("CornGlow", &cropSelection::CornGlow)
        .Field("riceGlow", &cropSelection::riceGlow)
        .Field("CottonGlow", &cropSelection::CottonGlow)
        .Field("CornLock", &cropSelection::CornLock)
        .Field("riceLock", &cropSelection::riceLock)
        .Field("cottonLock", &cropSelection::cottonLock)
        .Field("rightNBtn", &cropSelection::rightNBtn)
        .Field("LeftNBtn", &cropSelection::LeftNBtn)
        .Field("videoDlg", &cropSelection::videoDlg)
        .Field("novideoText", &cropSelection::novideoText)
        .Field("inappDlg", &cropSelection::inappDlg)
        .Field("backBottom", &cropSelection::backBottom)
        .Field("inapBtn", &cropSelection::inapBtn)
        .Field("unlockText", &cropSelection::unlockText)
        .Field("afterPmtText", &cropSelection::afterPmtText)
        .Field("myCash", &cropSelection::myCash)
        .Field("uiAnims", &cropSelection::uiAnims)
        .Field("riceCmgSn", &cropSelection::riceCmgSn)
        .Field("cottonCmgSn", &cropSelection::cottonCmgSn)
        .Field("scrollview", &cropSelection::scrollview)
        .Method("WheatCropSelected", &cropSelection::WheatCropSelected)
        .Method("CornCropSelected", &cropSelection::CornCropSelected)
        .Method("riceCropSelected", &cropSelection::riceCropSelected)
        .Method("CottonCropSelected", &cropSelection::CottonCropSelected)
        .Method("WheatCornCrop", &cropSelection::WheatCornCrop)
        .Method("riceCottonCrop", &cropSelection::riceCottonCrop)
        .Method("nextBtnFtn", &cropSelection::nextBtnFtn)
        .Method("backBtnFtn", &cropSelection::backBtnFtn)
        .Method("PlayVideo", &cropSelection::PlayVideo)
        .Method("cropPurDone", &cropSelection::cropPurDone)
        .Method("onCropUnlocked", &cropSelection::onCropUnlocked)
        .Method("openInappsDlg", &cropSelection::openInappsDlg)
        .Method("closeInappsDlg", &cropSelection::closeInappsDlg)
        .Method("watchVideoClose", &cropSelection::watchVideoClose)
        .Method("noVideoDlg", &cropSelection::noVideoDlg)
        .Method("makeitFalse", &cropSelection::makeitFalse)
        .Method("animsDelay", &cropSelection::animsDelay);
}

}  // namespace furrow
