#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "kit/vehicle/VehicleHooks.hpp"

namespace furrow {

class PhysicsWorld;
class RaycastVehicle;
class Registry;
class Rigidbody;
class VehicleRaycaster;

// A wheeled vehicle on the Rigidbody of its object, driven by a Bullet raycast vehicle.
// Inputs: throttle -1..1 (below zero brakes, then reverses once stopped), brake 0..1 and
// steer -1..1 (right positive). The engine pulls only while running, scaled by throttleInput.
// An automatic gearbox picks the gear from the speed; reversing is gear 0 with direction -1.
class VehicleController : public Component {
public:
    // Wheel objects at the wheel centres; when both lists are empty, four wheels are placed
    // from wheelBase, trackWidth and wheelHeight (in the vehicle's local space).
    std::vector<Ref<SceneObject>> frontWheels;
    std::vector<Ref<SceneObject>> rearWheels;
    float wheelBase = 2.6f;
    float trackWidth = 1.6f;
    float wheelHeight = -0.5f;
    float wheelRadius = 0.4f;
    float suspensionRestLength = 0.3f;
    float suspensionStiffness = 20;
    float suspensionDamping = 2.3f;
    float suspensionCompression = 4.4f;
    float frictionSlip = 1.2f;
    float rollInfluence = 0.1f;
    bool frontWheelDrive = false;
    bool rearWheelDrive = true;
    float engineForce = 6000;  // newtons at full throttle, over all driven wheels
    float brakeForce = 8000;   // newtons at full brake, over all wheels
    float maxSteerAngle = 30;  // degrees
    float maxSpeed = 120;      // km/h; the vehicle never goes faster
    int gearCount = 5;
    float gearShiftDelay = 0.2f;
    bool useDamage = true;
    float crashSpeed = 3;    // relative speed in m/s from which a contact is a crash
    bool canControl = true;  // reads the mobile controls or the keyboard

    // Driver inputs.
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    // Engine state.
    bool engineRunning = false;
    float throttleInput = 1;
    int currentGear = 0;
    int direction = 1;  // 1 forward, -1 reverse
    bool changingGear = false;
    int damageCount = 0;

    ~VehicleController() override;

    // Body speed in km/h (metres per second x 3.6), and its signed part along the vehicle.
    float speed() const;
    float forwardSpeed() const;
    Rigidbody* rigidbody() const;

    // Running false at once and the start sound; one second later running, throttle input 1.
    void StartEngine();
    // Stops a running or starting engine, else starts it.
    void StartStopEngine();
    bool engineStarting() const { return startRoutine_ != 0; }

    // Times each effect step ran (skipped steps are not counted).
    int EffectCount(VehicleEffect e) const { return effectRuns_[static_cast<std::size_t>(e)]; }
    bool sparkPoolReady() const { return sparkPool_; }
    bool started() const { return started_; }
    int wheelCount() const { return static_cast<int>(wheels_.size()); }
    bool WheelOnGround(int i) const { return wheels_[static_cast<std::size_t>(i)].onGround; }
    float WheelRpm(int i) const { return wheels_[static_cast<std::size_t>(i)].rpm; }
    float WheelSteerAngle(int i) const { return wheels_[static_cast<std::size_t>(i)].steerDeg; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnStep() override;
    void OnCollisionEnter(Collision& collision) override;

    static void Register(Registry& r);

    // Told of every vehicle start, after the start hook (the player follows the current vehicle so, rather
    // than searching the scenes each frame). Returns the id to stop listening with.
    static int ListenToStarts(std::function<void(VehicleController&)> listener);
    static void StopListening(int id);

private:
    struct Wheel {
        bool front = false;
        bool driven = false;
        bool onGround = false;
        float rpm = 0;
        float steerDeg = 0;
        bool skidding = false;
        bool sliding = false;
        bool audible = false;
    };

    // The body the vehicle runs on, or null while there is none to run.
    Rigidbody* EnsureVehicle();
    void DropVehicle();
    void ReadInput();
    static float SpeedOf(const Rigidbody* rb);
    static float ForwardSpeedOf(const Rigidbody* rb, Quaternion rotation);
    void Gearbox(const Rigidbody* rb, float kmh, Quaternion rotation);
    int GearFor(float kmh) const;
    void ShiftTo(int gear, int dir);
    void VehicleReset(Quaternion rotation);
    void WheelEffects(float kmh);
    // Consults the hooks; counts the step when it runs.
    bool Runs(VehicleEffect e);
    // Counts a run of e when allowed, for an answer the hooks already gave; returns allowed.
    bool Counted(bool allowed, VehicleEffect e);
    void Note(const char* detail) const;
    Routine StartRoutineBody();
    Routine ShiftRoutine(int gear, int dir);

    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<RaycastVehicle> vehicle_;
    PhysicsWorld* vehicleWorld_ = nullptr;
    std::uint64_t builtGeneration_ = 0;
    // The object's body, found once: speed and gears read it several times a frame.
    mutable Ref<Rigidbody> body_;
    std::vector<Wheel> wheels_;
    std::array<int, kVehicleEffectCount> effectRuns_{};
    RoutineId startRoutine_ = 0;
    RoutineId shiftRoutine_ = 0;
    bool started_ = false;
    bool sparkPool_ = false;
    bool turboSpooled_ = false;
    bool windSound_ = false;
    bool brakeSound_ = false;
    float flippedFor_ = 0;
};

}  // namespace furrow
