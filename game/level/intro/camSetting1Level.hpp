#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The level intro: the drifting camera, a fade, the cutscene camera on the walking farmer,
// another fade, then the first vehicle, the vehicle HUD and the first instruction dialog. Each
// step is a named call scheduled by the one before, so the chain runs on game time.
class camSetting1Level : public Component {
public:
    bool isClickSkip = false;
    Ref<SceneObject> farmer;
    Ref<SceneObject> CutSceneCam;
    Ref<SceneObject> skipBtn;
    Ref<SceneObject> gotPetrolDlg;
    Ref<SceneObject> handPointer;
    float newSpeed = 0;

    void OnStart() override;

    void changeCamTarget();
    void SpeedChanger();
    void activeSF();
    void callFadeout();
    void ControllerActive();
    void activeInstPanel();
    void skippedFtn();
    void gotitBtnFtn();

    static void Register(Registry& r);

private:
    void CornPickingEnd();
    void SetFarmerSpeed(float speed);
};

}  // namespace furrow
