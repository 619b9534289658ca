#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The corn camera: four fixed views and a floating tour through them, cycled by one button.
class cameraSetterCorn : public Component {
public:
    Ref<Transform> cam1;
    Ref<Transform> cam2;
    Ref<Transform> cam3;
    Ref<Transform> cam4;
    Ref<Transform> floatingCam;
    Ref<Transform> lookTarget;
    Vector3 tempPos;
    int camNum = 0;
    bool isFloating = false;

    void OnFrame() override;

    void changeCamera();
    void changeCameraAuto();

    static void Register(Registry& r);

private:
    // The local position of view 1..4.
    Vector3 View(int n) const;
};

}  // namespace furrow
