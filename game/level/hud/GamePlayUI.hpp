#pragma once
#include "engine/core/Core.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/hud/ShownNumber.hpp"

namespace furrow {

class Registry;

// The in-level HUD: pause, complete and fail panels, the shop dialog, sound, control-mode,
// engine, headlight and brake buttons, and the coin display. The only way a level ends.
class GamePlayUI : public Component {
public:
    Ref<SceneObject> SoundOnBtn;
    Ref<SceneObject> SoundOffBtn;
    Ref<SceneObject> GamePlayGUI;
    Ref<SceneObject> PausePanel;
    Ref<SceneObject> CompletePanel;
    Ref<SceneObject> FailPanel;
    Ref<SceneObject> headLightOn;
    Ref<SceneObject> headLightOnHighBeam;
    Ref<SceneObject> headLightOff;
    Ref<SceneObject> EngineOnBtn;
    Ref<SceneObject> EngineOffBtn;
    Ref<SceneObject> handPointer;
    Ref<Text> cashText;
    Ref<SceneObject> inappDlg;
    Ref<SceneObject> backBottom;
    Ref<Text> rewardCashText;

    static inline Ref<GamePlayUI> instance;

    void OnStart() override;
    void OnFrame() override;

    void justForDelay();

    void PauseFtn();
    void ResumeFtn();
    void LevelCompleteFtn();
    void LevelFailFtn();
    void RestartFtn();
    void NextFtn();
    void MenuFtn();
    void RateUsFtn();

    void soundOnFtn();
    void soundOffFtn();
    void ChangeControlFtn();
    void ChangeHorseControlFtn();

    void headLightOnFtn();
    void headLightHighBeamFtn();
    void headLightOffFtn();

    void openInappsDlg();
    void closeInappsDlg();

    void AddCash(int level);

    void EngineOn();
    void EngineOff();
    void brakeTractor();

    // The HUD's detach button: releases the implement's joint and pulls the follow camera back.
    void detachBtnFtn();

    // Game pause: time all but stopped (never exactly 0) and the master volume at 0.
    static void PauseGame();
    // Resume: time scale 1 and the master volume from "Sounds" (unchanged for other values).
    static void ResumeGame();
    // Coins a level pays by its number: 500 x (level + 1) for 1..9, 2000 otherwise.
    static int CashForLevel(int level);

    static void Register(Registry& r);

private:
    ShownNumber shownCash_;
};

}  // namespace furrow
