#pragma once
#include <array>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Animator;
class Registry;

// The level screen: the nine levels of the chosen crop, the open ones startable, and all nine
// opened by a video.
class LevelSelection : public Component {
public:
    static inline Ref<LevelSelection> instance;

    Ref<SceneObject> Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9;
    std::vector<Ref<SceneObject>> levels;
    Ref<SceneObject> nextBtn, prevBtn;
    Ref<SceneObject> unLockLevelsBtn;
    Ref<SceneObject> videoDlg;
    Ref<SceneObject> levelsDlg;
    Ref<SceneObject> noVideoDlg;
    std::vector<Ref<Animator>> uiAnims;
    Ref<SceneObject> loadingImg;

    void OnStart() override;
    void OnFrame() override;

    void loadLevel1();
    void loadLevel2();
    void loadLevel3();
    void loadLevel4();
    void loadLevel5();
    void loadLevel6();
    void loadLevel7();
    void loadLevel8();
    void loadLevel9();
    void nextBtnFtn();
    void prevBtnFtn();
    void updateLevels();
    void openWatchVideoDlg();
    void unlockPurchased();
    void unlockAllLevels();
    void disableUnlockBtn();
    void watchVideoClose();
    void backBtnFtn();
    void videoBack();
    void noVideoFtn();
    void unlockNextLevel();
    void onRewardedVideoSuccess();
    void animsDelay();

    static void Register(Registry& r);

private:
    void makeitFalse();
    void LoadLevel(int levelNumber);
    // Shows all nine level buttons and the arrows of a page.
    void ShowPage(bool next, bool prev);
    // Level buttons of index 0 up to the open value read afresh each step.
    void MakeOpenLevelsUsable();
    std::array<Ref<SceneObject>, 9> LevelButtons() const;
    // "UnlockLevels" + the saved crop, read afresh.
    static int OpenValue();

    int counte = 0;
};

}  // namespace furrow
