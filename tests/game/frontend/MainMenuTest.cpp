/*
 * Checks the main menu: control mode, sound, language, dialogs, store links and the ways out to
 * the garage or quitting. Most checks pair a saved key with what the menu shows for it, in both
 * directions: a value saved before Open must show up at the start, and a button press must write
 * the key at once. Some tests first put a global such as the time scale or volume at a wrong
 * value, so that a correct one afterwards can only come from the menu.
 */
#include <string>

#include "FrontFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "kit/locale/LocalizationManager.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow::fronttest {
namespace {

const std::string kMenu = "MainMenu/";
const std::string kSettings = "MainMenu/SettingPanel/";

class MainMenuTest : public FrontTest {
protected:
    // The tick of a mode, under the mode's button.
    bool Tick(const std::string& mode) const {
        // Any mode other than Steering or Tilt is taken as Buttons.
        const std::string tick = mode == "Steering" ? "steerTick" : mode == "Tilt" ? "tiltTick" : "buttonsTick";
        // The settings panel may be closed, so the tick's own flag is read rather than its
        // visibility.
        return SelfActive(kSettings + mode + "BtnFtn/" + tick);
    }
};

TEST_F(MainMenuTest, FirstStartStoresTiltResetsTogglesAndRuns) {
    // This and the next three lines set values the menu must replace at its start; left at their
    // defaults, some checks could pass with nothing done.
    VehicleSettings::Instance().controllerType = ControllerType::Keyboard;
    KeyStore::SetText("secondloadTex", "false");
    KeyStore::SetText("secondTex", "true");
    Time::SetScale(0.000001f);
    Open("1MainMenu");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Tilt");
    EXPECT_TRUE(Tick("Tilt"));
    EXPECT_FALSE(Tick("Steering"));
    EXPECT_FALSE(Tick("Buttons"));
    EXPECT_EQ(KeyStore::GetText("secondloadTex"), "nothing");
    EXPECT_EQ(KeyStore::GetText("secondTex"), "nothing");
    EXPECT_EQ(KeyStore::GetText("Sounds"), "SoundOn");
    // The near-zero scale set above must be back at 1, or the menu would all but stand still.
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(Comp<Button>(kMenu + "buttonPack/removeAdsBtn")->interactable);
    EXPECT_EQ(VehicleSettings::Instance().controllerType, ControllerType::Mobile);
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(MainMenuTest, SavedModeShowsItsTickAndAnUnknownOneLeavesTheScene) {
    struct Case {
        const char* saved;
        bool steer, tilt, buttons;
    };
    // "Wheel" matches no mode: no tick is shown and the saved text is left alone, not replaced by
    // Tilt.
    const Case cases[] = {
        {"Steering", true, false, false},
        {"Buttons", false, false, true},
        {"Wheel", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Saved before Open, since the tick is set during the scene's start.
        KeyStore::SetText("ControlMode", c.saved);
        Open("1MainMenu");
        EXPECT_EQ(Tick("Steering"), c.steer);
        EXPECT_EQ(Tick("Tilt"), c.tilt);
        EXPECT_EQ(Tick("Buttons"), c.buttons);
        EXPECT_EQ(KeyStore::GetText("ControlMode"), c.saved);
    }
}

TEST_F(MainMenuTest, ModeButtonsWriteTheModeAndMoveTheTick) {
    Open("1MainMenu");
    Press(kMenu + "PanelGroup/ButtonPack/SettingButton");
    EXPECT_TRUE(Shown(kSettings));
    // The settings panel takes the place of the button pack, and XButton swaps them back.
    EXPECT_FALSE(Shown(kMenu + "PanelGroup/ButtonPack"));
    Press(kSettings + "SteeringBtnFtn");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Steering");
    EXPECT_TRUE(Tick("Steering"));
    EXPECT_FALSE(Tick("Tilt"));
    Press(kSettings + "ButtonsBtnFtn");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Buttons");
    EXPECT_TRUE(Tick("Buttons"));
    EXPECT_FALSE(Tick("Steering"));
    Press(kSettings + "XButton");
    EXPECT_FALSE(Shown(kSettings));
    EXPECT_TRUE(Shown(kMenu + "PanelGroup/ButtonPack"));
}

TEST_F(MainMenuTest, SoundButtonMutesAtOnceAndTheNextMenuStartsMuted) {
    Open("1MainMenu");
    Press(kMenu + "PanelGroup/ButtonPack/SettingButton");
    Press(kSettings + "SoundOnBtn");
    EXPECT_EQ(KeyStore::GetText("Sounds"), "SoundOff");
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.0f);
    EXPECT_FALSE(SelfActive(kSettings + "SoundOnBtn"));
    EXPECT_TRUE(SelfActive(kSettings + "SoundOffBtn"));

    // The volume is raised by hand without touching the saved key, so the silence after Open must
    // come from the saved "SoundOff".
    Audio::SetMasterVolume(1.0f);
    Open("1MainMenu");
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.0f);
    EXPECT_TRUE(SelfActive(kSettings + "SoundOffBtn"));
    EXPECT_FALSE(SelfActive(kSettings + "SoundOnBtn"));

    Press(kMenu + "PanelGroup/ButtonPack/SettingButton");
    // The sound buttons take turns: SoundOffBtn shows while muted, and pressing it turns the sound
    // on.
    Press(kSettings + "SoundOffBtn");
    EXPECT_EQ(KeyStore::GetText("Sounds"), "SoundOn");
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 1.0f);
}

TEST_F(MainMenuTest, BackKeyClosesTheOpenDialogOrOpensTheQuitDialog) {
    Open("1MainMenu");
    Back();
    EXPECT_TRUE(Shown(kMenu + "QuitDlg"));
    EXPECT_FALSE(Shown(kMenu + "buttonPack"));
    // With the quit dialog open, the same key closes it rather than opening another.
    Back();
    EXPECT_FALSE(Shown(kMenu + "QuitDlg"));
    EXPECT_TRUE(Shown(kMenu + "buttonPack"));
    Back();
    EXPECT_TRUE(Shown(kMenu + "QuitDlg"));
    Press(kMenu + "QuitDlg/quitNoFtn");

    Press(kMenu + "buttonPack/moreDlgOpenFtn");
    EXPECT_TRUE(Shown(kMenu + "moreDlg"));
    EXPECT_FALSE(Shown(kMenu + "PanelGroup"));
    // With the other dialog open, Back closes that one and must not bring up the quit dialog.
    Back();
    EXPECT_FALSE(Shown(kMenu + "moreDlg"));
    EXPECT_TRUE(Shown(kMenu + "PanelGroup"));
    EXPECT_TRUE(Shown(kMenu + "buttonPack"));
    EXPECT_FALSE(Shown(kMenu + "QuitDlg"));
}

TEST_F(MainMenuTest, BackKeyOverTheSettingsOpensTheQuitDialogAndLeavesTheSettingsOpen) {
    Open("1MainMenu");
    Press(kMenu + "PanelGroup/ButtonPack/SettingButton");
    // Back does not treat the settings as a dialog to close, so the quit dialog opens over them; a
    // second press closes just that dialog.
    Back();
    EXPECT_TRUE(Shown(kMenu + "QuitDlg"));
    EXPECT_TRUE(Shown(kSettings));
    Back();
    EXPECT_FALSE(Shown(kMenu + "QuitDlg"));
    EXPECT_TRUE(Shown(kSettings));
}

TEST_F(MainMenuTest, PlayAndGarageOpenTheGarage) {
    for (const char* button : {"playbtnFtn", "garageFtn"}) {
        SCOPED_TRACE(button);
        Open("1MainMenu");
        // The count runs on through the loop, so each button is measured from its own start.
        const int before = Clicks();
        Press(kMenu + "PanelGroup/ButtonPack/" + button);
        engine->RunFrame();
        EXPECT_EQ(Scene(), "2Garage");
        EXPECT_EQ(Clicks(), before + 1);
    }
}

TEST_F(MainMenuTest, StoreLinksQuitAndRemoveAds) {
    Open("1MainMenu");
    Press(kMenu + "buttonPack/rateUsFtn");
    Press(kMenu + "buttonPack/moreDlgOpenFtn");
    Press(kMenu + "moreDlg/moreLinkFtn");
    // ASSERT stops the test here, because the next lines index the list. The rate link comes first
    // and the developer link second, in the order of the presses.
    ASSERT_EQ(engine->openedUrls().size(), 2u);
    EXPECT_EQ(engine->openedUrls()[0], "https://play.google.com/store/apps/details?id=com.furrow.farming");
    EXPECT_EQ(engine->openedUrls()[1], "https://play.google.com/store/apps/developer?id=Example+Game+Studio");
    Press(kMenu + "moreDlg/moreDlgCloseFtn");

    const int before = Clicks();
    Press(kMenu + "buttonPack/removeAdsBtn");
    EXPECT_EQ(Clicks(), before + 1);
    // Asking to remove ads must not touch the coin balance.
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 0);

    Press(kMenu + "buttonPack/showQuitDlgFtn");
    Press(kMenu + "QuitDlg/quitYesFtn");
    // The quit request is read only after a frame has run.
    engine->RunFrame();
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenuTest, RemoveAdsButtonDisabledOnlyByAdsShowFalse) {
    KeyStore::SetText("adsShow", "false");
    Open("1MainMenu");
    EXPECT_FALSE(Comp<Button>(kMenu + "buttonPack/removeAdsBtn")->interactable);
}

TEST_F(MainMenuTest, LanguageDropdownFollowsTheCurrentLanguage) {
    struct Case {
        const char* language;
        int value;
    };
    // Each value is the entry's place in the dropdown, from 0; Spanish can be set as a language
    // but has no entry.
    const Case cases[] = {
        {"English (United States)", 0}, {"Hindi", 1}, {"Arabic (Egypt)", 2}, {"Urdu", 3},
        {"Spanish (Spain)", 2},  // no entry: the dropdown keeps what it showed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage(c.language));
        // Loads without Open, which would run the first frame before the dropdown can be given its
        // starting value.
        engine->LoadSceneNow("1MainMenu");
        // Starting at 2 makes the Spanish case meaningful: the dropdown must still read 2 because
        // nothing was written to it. The other languages set their own index over it.
        Comp<Dropdown>(kSettings + "langdropDown")->SetValueWithoutNotify(2);
        engine->RunFrame();
        EXPECT_EQ(Comp<Dropdown>(kSettings + "langdropDown")->value(), c.value);
        EXPECT_EQ(LocalizationManager::currentLanguage(), c.language);
    }
}

TEST_F(MainMenuTest, ChoosingALanguageSetsItAndAValueBeyondTheListChoosesNone) {
    Open("1MainMenu");
    Press(kMenu + "PanelGroup/ButtonPack/SettingButton");
    auto* dropdown = Comp<Dropdown>(kSettings + "langdropDown");
    // Unlike SetValueWithoutNotify, this reports the change, and that is what sets the language.
    dropdown->SetValue(3);
    EXPECT_EQ(LocalizationManager::currentLanguage(), "Urdu");
    // A fifth entry makes index 4 a valid choice for the dropdown although no language stands
    // behind it, so Urdu must stay.
    dropdown->options.push_back("Extra");
    dropdown->SetValue(4);
    EXPECT_EQ(LocalizationManager::currentLanguage(), "Urdu");
}

}  // namespace
}  // namespace furrow::fronttest
