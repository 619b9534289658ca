#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "kit/vehicle/VehicleHooks.hpp"

namespace furrow {

class FollowCamera;
class Registry;

// On-screen driving controls. Buttons report presses through the Down/Up methods (bound to
// their pointer events); steering comes from the left and right buttons, the steering wheel's
// angle or the device's tilt, as the kit settings choose. Active vehicles read the controls
// that were enabled last.
class MobileControls : public Component {
public:
    Ref<SceneObject> gasButton;
    Ref<SceneObject> brakeButton;
    Ref<SceneObject> leftButton;
    Ref<SceneObject> rightButton;
    Ref<SceneObject> steeringWheel;
    // Empty: the first follow camera in the scene.
    Ref<FollowCamera> followCamera;
    float tiltSensitivity = 2;
    float steeringWheelMaxAngle = 270;

    static MobileControls* Active();

    SteeringMode mode() const { return mode_; }
    // -1 (brake, then reverse) .. 1 (gas).
    float throttle() const { return gas_ ? 1.0f : (brakePressed_ ? -1.0f : 0.0f); }
    // -1 (left) .. 1 (right), from the current mode's control.
    float steer() const;

    void GasDown() { gas_ = true; }
    void GasUp() { gas_ = false; }
    void BrakeDown() { brakePressed_ = true; }
    void BrakeUp() { brakePressed_ = false; }
    void LeftDown() { left_ = true; }
    void LeftUp() { left_ = false; }
    void RightDown() { right_ = true; }
    void RightUp() { right_ = false; }
    void SetSteeringWheelAngle(float degrees) { wheelAngle_ = degrees; }
    // Lets the follow camera switch its view, then the game's hook.
    void ChangeView();

    void OnStart() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Registry& r);

private:
    static SteeringMode ModeFromSettings();
    void ApplyMode(bool initial);
    void PlaceBrake(SteeringMode m);

    SteeringMode mode_ = SteeringMode::Buttons;
    Vector3 brakeHome_;
    bool started_ = false;
    bool gas_ = false, brakePressed_ = false, left_ = false, right_ = false;
    float wheelAngle_ = 0;
};

}  // namespace furrow
