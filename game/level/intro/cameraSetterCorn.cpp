/*
 * Moves a floating camera between four views while keeping it aimed at lookTarget. changeCamera
 * steps camNum through 1 to 4 and then to 5, which starts a tour; the tour reuses camNum for its
 * current view, so isFloating is what tells a tour from a fixed view. Both paths only set tempPos,
 * and OnFrame does the moving.
 */
#include "game/level/intro/cameraSetterCorn.hpp"

namespace furrow {

namespace {
constexpr float kMoveSpeed = 20;  // units per second
constexpr float kTourStep = 5;
constexpr int kViews = 4;
constexpr int kTour = 5;
}  // namespace

// n must be 1 to 4; it is not checked, and view 1 sits at index 0.
Vector3 cameraSetterCorn::View(int n) const {
    const Ref<Transform>* views[kViews] = {&cam1, &cam2, &cam3, &cam4};
    return (*views[n - 1])->localPosition;
}

// Until the first view is chosen, camNum is 0 and the camera only turns. A 0.02 s frame moves it
// at most 0.4 units, and MoveTowards does not overshoot. Aiming comes last so that it uses the new
// position.
void cameraSetterCorn::OnFrame() {
    if (camNum != 0) {
        floatingCam->localPosition =
            Vector3::MoveTowards(floatingCam->localPosition, tempPos, kMoveSpeed * Time::Delta());
    }
    floatingCam->LookAt(lookTarget->position());
}

void cameraSetterCorn::changeCamera() {
    if (camNum > kTour) camNum = 1;
    // Pressing during a tour stops it at the view it is heading for: with camNum at 3 it stays 3,
    // and the next press gives 4.
    if (isFloating)
        isFloating = false;
    else
        ++camNum;
    if (camNum >= 1 && camNum <= kViews) {
        tempPos = View(camNum);
        CancelCalls("changeCameraAuto");
    } else if (camNum == kTour) {
        isFloating = true;
        changeCameraAuto();
    } else {
        CancelCalls("changeCameraAuto");
    }
}

// Queues itself again every 5 s until changeCamera cancels it by name. Started with camNum at 5,
// it wraps to view 1 at once.
void cameraSetterCorn::changeCameraAuto() {
    camNum = camNum + 1 > kViews ? 1 : camNum + 1;
    tempPos = View(camNum);
    CallLater("changeCameraAuto", kTourStep);
}

void cameraSetterCorn::Register(Registry& r) {
    r.Type<cameraSetterCorn>("cameraSetterCorn")
        .Field("cam1", &cameraSetterCorn::cam1)
        .Field("cam2", &cameraSetterCorn::cam2)
        .Field("cam3", &cameraSetterCorn::cam3)
        .Field("cam4", &cameraSetterCorn::cam4)
        .Field("floatingCam", &cameraSetterCorn::floatingCam)
        .Field("lookTarget", &cameraSetterCorn::lookTarget)
        .Field("tempPos", &cameraSetterCorn::tempPos)
        .Field("camNum", &cameraSetterCorn::camNum)
        .Field("isFloating", &cameraSetterCorn::isFloating)
        .Method("changeCamera", &cameraSetterCorn::changeCamera)
        .Method("changeCameraAuto", &cameraSetterCorn::changeCameraAuto);
}

}  // namespace furrow
