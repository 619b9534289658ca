#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Animator;
class Registry;

// The main menu: Play and Garage into the menu chain, the settings panel (control mode,
// sound), the more and quit dialogs and the remove-ads button. Its start also makes the
// settings consistent for everything that follows.
class MainMenu : public Component {
public:
    Ref<SceneObject> SettingPanel;
    Ref<SceneObject> ButtonPack;
    Ref<SceneObject> steerTick, tiltTick, buttonsTick;
    Ref<SceneObject> moreDlg;
    Ref<SceneObject> QuitDlg;
    Ref<SceneObject> SoundOnBtn, SoundOffBtn;
    Ref<SceneObject> removeAdsBtn;
    std::vector<Ref<Animator>> uiAnims;
    Ref<SceneObject> PanelGroup;
    // A second button group of its own, hidden while the quit or the more dialog is open.
    Ref<SceneObject> buttonPack;

    // Never set; nothing reads it.
    static inline Ref<MainMenu> instance;

    void OnStart() override;
    void OnFrame() override;

    void playbtnFtn();
    void garageFtn();
    void SettingButton();
    void XButton();
    void SteeringBtnFtn();
    void TiltBtnFtn();
    void ButtonsBtnFtn();
    void soundOnFtn();
    void soundOffFtn();
    void moreDlgOpenFtn();
    void moreDlgCloseFtn();
    void moreLinkFtn();
    void rateUsFtn();
    void showQuitDlgFtn();
    void closeQuitDlgFtn();
    void quitNoFtn();
    void quitYesFtn();
    void removeAdsFtn();
    void removeAdsDisable();
    void animsDelay();

    static void Register(Registry& r);

private:
    void ShowSound(bool on);

    std::string controlMode;
};

}  // namespace furrow
