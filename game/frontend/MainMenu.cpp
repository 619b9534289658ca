/*
 * Runs the main menu: on start it brings sound, control mode, time scale and the advert button in
 * line with the stored settings, then it answers the buttons and the back key. Settings live in
 * the key store, so a change is written there as well as applied at once, and the next start reads
 * it again. Dialogs are objects switched on and off; the methods that open one hide the buttons
 * behind it, and the matching close methods bring them back.
 */
#include "game/frontend/MainMenu.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/ui/Button.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/frontend/ScreenRules.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/promo/GameConfig.hpp"
#include "game/promo/PurchaseHandler.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow {

using Key = SavedState::Key;
using Value = SavedState::Value;

void MainMenu::OnStart() {
    // Every return to the menu brings back the on-screen controls (the corn picking level
    // switches to the keyboard type).
    VehicleSettings::Instance().controllerType = ControllerType::Mobile;

    // The ticks go in the order steering, tilt, buttons, the same order the three choice methods
    // below use.
    controlMode = ScreenRules::ReadControlMode({steerTick, tiltTick, buttonsTick});

    const std::string sounds = KeyStore::GetText(Key::sounds);
    if (sounds == Value::soundOff) {
        Audio::SetMasterVolume(0.0f);
        ShowSound(false);
    } else {
        // A missing or unknown value counts as sound on and is stored as such, so from then on the
        // key holds one of the two known values.
        if (sounds != Value::soundOn) KeyStore::SetText(Key::sounds, Value::soundOn);
        Audio::SetMasterVolume(1.0f);
        ShowSound(true);
    }

    // The level scenes' visit toggles start over with their first-visit texts.
    KeyStore::SetText(Key::secondloadTex, Value::toggleReset);
    KeyStore::SetText(Key::secondTex, Value::toggleReset);

    // Ads already switched off leave nothing to buy, so the button is made unusable on every
    // visit.
    if (KeyStore::GetText(Key::adsShow) == Value::flagFalse) removeAdsDisable();

    // A level left while paused may have loaded the menu.
    Time::SetScale(1.0f);
    // Calls by name, so the text must match the name bound in Register.
    CallLater("animsDelay", 0.3f);
}

void MainMenu::OnFrame() {
    if (!ScreenRules::BackReleased()) return;
    // One dialog per release, the quit dialog before the other one. With neither open, back asks
    // whether to quit instead of leaving at once.
    if (ScreenRules::IsOpen(QuitDlg)) closeQuitDlgFtn();
    else if (ScreenRules::IsOpen(moreDlg)) moreDlgCloseFtn();
    else showQuitDlgFtn();
}

// Exactly one of the two buttons is active, and it shows the present state, not what a press will
// do.
void MainMenu::ShowSound(bool on) {
    SoundOnBtn->SetActive(on);
    SoundOffBtn->SetActive(!on);
}

// Play leads to the garage, just as the garage button does; no level starts straight from the
// menu.
void MainMenu::playbtnFtn() {
    ButtonClick::PlayClick();
    Scenes::Load(SavedState::Scene::garage);
}

void MainMenu::garageFtn() {
    ButtonClick::PlayClick();
    Scenes::Load(SavedState::Scene::garage);
}

// Hides ButtonPack, a different field from the buttonPack that the dialogs below hide. XButton
// undoes both switches.
void MainMenu::SettingButton() {
    SettingPanel->SetActive(true);
    ButtonClick::PlayClick();
    ButtonPack->SetActive(false);
}

void MainMenu::XButton() {
    SettingPanel->SetActive(false);
    ButtonClick::PlayClick();
    ButtonPack->SetActive(true);
}

// Each choice passes all three ticks along with its mode, so the ticks of the other modes are at
// hand too.
void MainMenu::SteeringBtnFtn() { ScreenRules::ChooseControlMode(Value::steering, {steerTick, tiltTick, buttonsTick}); }

void MainMenu::TiltBtnFtn() { ScreenRules::ChooseControlMode(Value::tilt, {steerTick, tiltTick, buttonsTick}); }

void MainMenu::ButtonsBtnFtn() { ScreenRules::ChooseControlMode(Value::buttons, {steerTick, tiltTick, buttonsTick}); }

// Belongs to the button shown while sound is on, so pressing it turns sound off. The setting is
// stored, applied to the volume and shown, in step with what OnStart does.
void MainMenu::soundOnFtn() {
    KeyStore::SetText(Key::sounds, Value::soundOff);
    Audio::SetMasterVolume(0.0f);
    ShowSound(false);
    ButtonClick::PlayClick();
}

// The reverse: the button shown while sound is off turns it on again, at full volume.
void MainMenu::soundOffFtn() {
    KeyStore::SetText(Key::sounds, Value::soundOn);
    Audio::SetMasterVolume(1.0f);
    ShowSound(true);
    ButtonClick::PlayClick();
}

// Hides both PanelGroup and buttonPack. moreDlgCloseFtn must show the same two again, or the menu
// would come back without them.
void MainMenu::moreDlgOpenFtn() {
    ButtonClick::PlayClick();
    moreDlg->SetActive(true);
    PanelGroup->SetActive(false);
    buttonPack->SetActive(false);
}

void MainMenu::moreDlgCloseFtn() {
    ButtonClick::PlayClick();
    moreDlg->SetActive(false);
    PanelGroup->SetActive(true);
    buttonPack->SetActive(true);
}

void MainMenu::moreLinkFtn() {
    ButtonClick::PlayClick();
    App::OpenUrl(GameConfig::Current().DeveloperPage());
}

void MainMenu::rateUsFtn() {
    ButtonClick::PlayClick();
    App::OpenUrl(GameConfig::Current().gameStorePage);
}

// Also reached from the back key, so the click sound belongs here and OnFrame adds none.
void MainMenu::showQuitDlgFtn() {
    QuitDlg->SetActive(true);
    buttonPack->SetActive(false);
    ButtonClick::PlayClick();
}

void MainMenu::closeQuitDlgFtn() {
    QuitDlg->SetActive(false);
    buttonPack->SetActive(true);
    ButtonClick::PlayClick();
}

void MainMenu::quitNoFtn() { closeQuitDlgFtn(); }

void MainMenu::quitYesFtn() {
    ButtonClick::PlayClick();
    App::Quit();
}

void MainMenu::removeAdsFtn() {
    ButtonClick::PlayClick();
    // Only starts the purchase; the button stays usable until removeAdsDisable is called. Without
    // a shop instance nothing is bought.
    if (PurchaseHandler* shop = PurchaseHandler::instance.get()) shop->Purchase("remove_ads");
}

void MainMenu::removeAdsDisable() { ScreenRules::SetUsable(removeAdsBtn, false); }

// Does nothing, but OnStart schedules it by name and Register binds it, so the three go together.
void MainMenu::animsDelay() {}

// ButtonPack and buttonPack are two separate entries that differ only in case, so a name must be
// matched exactly.
void MainMenu::Register(Registry& r) {
    r.Type<MainMenu>("MainMenu")
        .Field("SettingPanel", &MainMenu::SettingPanel)
        .Field("ButtonPack", &MainMenu::ButtonPack)
        .Field("steerTick", &MainMenu::steerTick)
        .Field("tiltTick", &MainMenu::tiltTick)
        .Field("buttonsTick", &MainMenu::buttonsTick)
        .Field("moreDlg", &MainMenu::moreDlg)
        .Field("QuitDlg", &MainMenu::QuitDlg)
        .Field("SoundOnBtn", &MainMenu::SoundOnBtn)
        .Field("SoundOffBtn", &MainMenu::SoundOffBtn)
        .Field("removeAdsBtn", &MainMenu::removeAdsBtn)
        .Field("uiAnims", &MainMenu::uiAnims)
        .Field("PanelGroup", &MainMenu::PanelGroup)
        .Field("buttonPack", &MainMenu::buttonPack)
        .Method("playbtnFtn", &MainMenu::playbtnFtn)
        .Method("garageFtn", &MainMenu::garageFtn)
        .Method("SettingButton", &MainMenu::SettingButton)
        .Method("XButton", &MainMenu::XButton)
        .Method("SteeringBtnFtn", &MainMenu::SteeringBtnFtn)
        .Method("TiltBtnFtn", &MainMenu::TiltBtnFtn)
        .Method("ButtonsBtnFtn", &MainMenu::ButtonsBtnFtn)
        .Method("soundOnFtn", &MainMenu::soundOnFtn)
        .Method("soundOffFtn", &MainMenu::soundOffFtn)
        .Method("moreDlgOpenFtn", &MainMenu::moreDlgOpenFtn)
        .Method("moreDlgCloseFtn", &MainMenu::moreDlgCloseFtn)
        .Method("moreLinkFtn", &MainMenu::moreLinkFtn)
        .Method("rateUsFtn", &MainMenu::rateUsFtn)
        .Method("showQuitDlgFtn", &MainMenu::showQuitDlgFtn)
        .Method("closeQuitDlgFtn", &MainMenu::closeQuitDlgFtn)
        .Method("quitNoFtn", &MainMenu::quitNoFtn)
        .Method("quitYesFtn", &MainMenu::quitYesFtn)
        .Method("removeAdsFtn", &MainMenu::removeAdsFtn)
        .Method("removeAdsDisable", &MainMenu::removeAdsDisable)
        .Method("animsDelay", &MainMenu::animsDelay);
}

}  // namespace furrow
