#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Animator;
class Registry;
class Text;

// The crop screen: wheat always open, corn by a video or by progress, rice and cotton shown
// behind locks; the choice is saved as "Crop".
class cropSelection : public Component {
public:
    static inline Ref<cropSelection> instance;

    Ref<SceneObject> WheatCrop, CornCrop, riceCrop, cottonCrop;
    Ref<SceneObject> WheatGlow, CornGlow, riceGlow, CottonGlow;
    Ref<SceneObject> CornLock, riceLock, cottonLock;
    Ref<SceneObject> rightNBtn, LeftNBtn;
    Ref<SceneObject> videoDlg;
    Ref<SceneObject> novideoText;
    Ref<SceneObject> inappDlg, backBottom;
    Ref<SceneObject> inapBtn;
    Ref<Text> unlockText, afterPmtText;
    Ref<Text> myCash;
    std::vector<Ref<Animator>> uiAnims;
    Ref<SceneObject> riceCmgSn, cottonCmgSn, scrollview;

    void OnStart() override;
    void OnFrame() override;

    void WheatCropSelected();
    void CornCropSelected();
    void riceCropSelected();
    void CottonCropSelected();
    void WheatCornCrop();
    void riceCottonCrop();
    void nextBtnFtn();
    void backBtnFtn();
    void PlayVideo();
    void cropPurDone();
    void onCropUnlocked();
    void openInappsDlg();
    void closeInappsDlg();
    void watchVideoClose();
    void noVideoDlg();
    void makeitFalse();
    void animsDelay();

    static void Register(Registry& r);

private:
    // The corn video's reward: corn may be chosen from now on (it is not chosen here).
    static void unLockCorn();
    std::array<Ref<SceneObject>, 4> Glows() const;
    static bool AllLevelsOpen();

    std::string whichCrop;
};

}  // namespace furrow
