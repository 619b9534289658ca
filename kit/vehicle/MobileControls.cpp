/*
 * Turns button, wheel and tilt state into throttle and steer values and arranges the on-screen
 * controls for the steering mode in the settings. The button methods only set flags, which a
 * vehicle polls through the instance given by Active. OnStart notes where the brake stands before
 * a mode can move it; OnFrame then compares the settings with the current mode and rearranges the
 * controls when they differ.
 */
#include "kit/vehicle/MobileControls.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "kit/vehicle/FollowCamera.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow {
namespace {
Ref<MobileControls> active;

void Show(const Ref<SceneObject>& g, bool on) {
    if (SceneObject* o = g.get()) o->SetActive(on);
}
bool Shown(const Ref<SceneObject>& g) {
    SceneObject* o = g.get();
    return o != nullptr && o->activeSelf();
}
}  // namespace

void MobileControls::Register(Registry& r) {
    r.Type<MobileControls>("MobileControls")
        .Field("gasButton", &MobileControls::gasButton)
        .Field("brakeButton", &MobileControls::brakeButton)
        .Field("leftButton", &MobileControls::leftButton)
        .Field("rightButton", &MobileControls::rightButton)
        .Field("steeringWheel", &MobileControls::steeringWheel)
        .Field("followCamera", &MobileControls::followCamera)
        .Field("tiltSensitivity", &MobileControls::tiltSensitivity)
        .Field("steeringWheelMaxAngle", &MobileControls::steeringWheelMaxAngle)
        .Method("GasDown", &MobileControls::GasDown)
        .Method("GasUp", &MobileControls::GasUp)
        .Method("BrakeDown", &MobileControls::BrakeDown)
        .Method("BrakeUp", &MobileControls::BrakeUp)
        .Method("LeftDown", &MobileControls::LeftDown)
        .Method("LeftUp", &MobileControls::LeftUp)
        .Method("RightDown", &MobileControls::RightDown)
        .Method("RightUp", &MobileControls::RightUp)
        .Method("SetSteeringWheelAngle", &MobileControls::SetSteeringWheelAngle)
        .Method("ChangeView", &MobileControls::ChangeView);
}

MobileControls* MobileControls::Active() { return active.get(); }

void MobileControls::OnEnable() { active = this; }

void MobileControls::OnDisable() {
    // Other controls may have been enabled since; they stay active when this one goes.
    if (active.get() == this) active = nullptr;
    // A press held at this moment is dropped, so the gas is not still down when the controls are
    // enabled again.
    gas_ = brakePressed_ = left_ = right_ = false;
}

SteeringMode MobileControls::ModeFromSettings() {
    const VehicleSettings& s = VehicleSettings::Instance();
    // Tilt wins when both settings are on.
    if (s.useAccelerometerForSteering) return SteeringMode::Tilt;
    if (s.useSteeringWheelForSteering) return SteeringMode::SteeringWheel;
    return SteeringMode::Buttons;
}

void MobileControls::OnStart() {
    // The hook goes first, so what it moves, shows or hides is what the next lines start from.
    VehicleHooks::Current().OnMobileControlsStart(*this);
    if (SceneObject* b = brakeButton.get()) brakeHome_ = b->transform()->localPosition;
    mode_ = ModeFromSettings();
    ApplyMode(true);
    started_ = true;
}

// Hides what the mode does not use. On a later switch it also shows what it uses; at start it
// leaves shown what the scene (or the game's start hook) left shown.
void MobileControls::ApplyMode(bool initial) {
    switch (mode_) {
        case SteeringMode::Buttons:
            Show(steeringWheel, false);
            if (!initial) {
                Show(leftButton, true);
                Show(rightButton, true);
            }
            // At start, a left button that is hidden or not set leaves the brake untouched. After
            // a later switch the button has just been shown, so the brake goes back to its place.
            if (Shown(leftButton)) PlaceBrake(mode_);
            break;
        case SteeringMode::SteeringWheel:
            Show(leftButton, false);
            Show(rightButton, false);
            if (!initial) Show(steeringWheel, true);
            if (Shown(steeringWheel)) PlaceBrake(mode_);
            break;
        case SteeringMode::Tilt:
            Show(leftButton, false);
            Show(rightButton, false);
            Show(steeringWheel, false);
            PlaceBrake(mode_);
            break;
    }
}

// Works from brakeHome_, not from the brake's present position, so repeated calls do not add up.
// The hook has the last word on the position.
void MobileControls::PlaceBrake(SteeringMode m) {
    SceneObject* b = brakeButton.get();
    if (b == nullptr) return;
    // The kit keeps the brake where the scene put it, except in tilt mode, where it takes the
    // place of the hidden left button.
    Vector3 kitDefault = brakeHome_;
    if (m == SteeringMode::Tilt) {
        if (SceneObject* l = leftButton.get()) kitDefault = l->transform()->localPosition;
    }
    b->transform()->localPosition = VehicleHooks::Current().BrakeButtonPosition(m, kitDefault);
}

void MobileControls::OnFrame() {
    // Before OnStart, brakeHome_ has not been read from the scene, so the brake must not be
    // placed.
    if (!started_) return;
    const SteeringMode m = ModeFromSettings();
    if (m != mode_) {
        mode_ = m;
        ApplyMode(false);
    } else if (mode_ == SteeringMode::Tilt) {
        // Placed again on each tilt frame, so a change in the left button's position or in the
        // hook's answer is followed.
        PlaceBrake(mode_);
    }
}

float MobileControls::steer() const {
    switch (mode_) {
        case SteeringMode::Buttons:
            // Left and right held together cancel out to 0.
            return (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
        case SteeringMode::SteeringWheel:
            // With a maximum of 270, a wheel angle of 135 gives 0.5 and 300 stays at 1. A maximum
            // of zero or less gives 0 instead of dividing by it.
            return steeringWheelMaxAngle > 0 ? std::clamp(wheelAngle_ / steeringWheelMaxAngle, -1.0f, 1.0f)
                                             : 0.0f;
        case SteeringMode::Tilt:
            // With sensitivity 2, a tilt of 0.3 gives 0.6, and 0.5 already gives full steering.
            return std::clamp(Input::Tilt().x * tiltSensitivity, -1.0f, 1.0f);
    }
    return 0;
}

void MobileControls::ChangeView() {
    FollowCamera* cam = followCamera.get();
    // The camera found is not stored, so the search is made again at the next call.
    if (cam == nullptr) cam = FindAnyOfType<FollowCamera>();
    if (cam != nullptr) cam->ChangeView();
    VehicleHooks::Current().AfterChangeView();
}

}  // namespace furrow
