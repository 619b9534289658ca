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

    Ref<GameObject> WheatCrop, CornCrop, riceCrop, cottonCrop;
    Ref<GameObject> WheatGlow, CornGlow, riceGlow, CottonGlow;
    Ref<GameObject> CornLock, riceLock, cottonLock;
    Ref<GameObject> rightNBtn, LeftNBtn;
    Ref<GameObject> videoDlg;
    Ref<GameObject> novideoText;
    Ref<GameObject> inappDlg, backBottom;
    Ref<GameObject> inapBtn;
    Ref<Text> unlockText, afterPmtText;
    Ref<Text> myCash;
    std::vector<Ref<Animator>> uiAnims;
    Ref<GameObject> riceCmgSn, cottonCmgSn, scrollview;

    void Start() override;
    void Update() override;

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
    std::array<Ref<GameObject>, 4> Glows() const;
    static bool AllLevelsOpen();

    std::string whichCrop;
};

}  // namespace furrow
