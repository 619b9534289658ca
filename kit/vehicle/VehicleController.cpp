/*
 * Drives a vehicle through Bullet's raycast vehicle. OnFrame turns input into throttle, steer and
 * brake and runs the gearbox; OnStep turns those values into engine force, braking and steering
 * for the wheels. EnsureVehicle builds the Bullet side when it is needed and again when the rigid
 * body changes, with wheels_ matching Bullet's wheel list by index. Engine start and gear shifts
 * are routines that finish after a delay. Effects are emitted as trace notes, and VehicleHooks can
 * have them skipped.
 */
#include <algorithm>
#include <numbers>
#include "kit/vehicle/VehicleController.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/RaycastVehicle.hpp"
#include "kit/vehicle/VehicleRaycaster.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow {
namespace {

constexpr float kMsToKmh = 3.6f;

// The list is made at first use, so a listener can be added even during static initialization.
std::vector<std::pair<int, std::function<void(VehicleController&)>>>& StartListeners() {
    static std::vector<std::pair<int, std::function<void(VehicleController&)>>> listeners;
    return listeners;
}
// Below this a vehicle counts as stopped for changing direction.
constexpr float kStoppedKmh = 1.0f;

// Letter keys are passed as lower-case characters, whose codes are cast straight to InputKey.
bool Key(char c) { return Input::KeyHeld(static_cast<InputKey>(c)); }

}  // namespace

void VehicleController::Register(Registry& r) {
    r.Type<VehicleController>("VehicleController")
        .Field("frontWheels", &VehicleController::frontWheels)
        .Field("rearWheels", &VehicleController::rearWheels)
        .Field("wheelBase", &VehicleController::wheelBase)
        .Field("trackWidth", &VehicleController::trackWidth)
        .Field("wheelHeight", &VehicleController::wheelHeight)
        .Field("wheelRadius", &VehicleController::wheelRadius)
        .Field("suspensionRestLength", &VehicleController::suspensionRestLength)
        .Field("suspensionStiffness", &VehicleController::suspensionStiffness)
        .Field("suspensionDamping", &VehicleController::suspensionDamping)
        .Field("suspensionCompression", &VehicleController::suspensionCompression)
        .Field("frictionSlip", &VehicleController::frictionSlip)
        .Field("rollInfluence", &VehicleController::rollInfluence)
        .Field("frontWheelDrive", &VehicleController::frontWheelDrive)
        .Field("rearWheelDrive", &VehicleController::rearWheelDrive)
        .Field("engineForce", &VehicleController::engineForce)
        .Field("brakeForce", &VehicleController::brakeForce)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("maxSpeed", &VehicleController::maxSpeed)
        .Field("gearCount", &VehicleController::gearCount)
        .Field("gearShiftDelay", &VehicleController::gearShiftDelay)
        .Field("useDamage", &VehicleController::useDamage)
        .Field("crashSpeed", &VehicleController::crashSpeed)
        .Field("canControl", &VehicleController::canControl)
        .Field("engineRunning", &VehicleController::engineRunning)
        .Field("throttleInput", &VehicleController::throttleInput)
        .Method("StartEngine", &VehicleController::StartEngine)
        .Method("StartStopEngine", &VehicleController::StartStopEngine);
}

VehicleController::~VehicleController() { DropVehicle(); }

// May be called with nothing built. The order matters: the world is given a plain pointer to the
// vehicle, and the vehicle one to the raycaster, so the action is removed first and the raycaster
// destroyed last.
void VehicleController::DropVehicle() {
    // A world that is no longer the current one has already let go of the action.
    if (vehicle_ && vehicleWorld_ != nullptr && PhysicsWorld::Current() == vehicleWorld_)
        vehicleWorld_->RemoveAction(vehicle_.get());
    vehicleWorld_ = nullptr;
    vehicle_.reset();
    raycaster_.reset();
}

// Keeps the body it found in body_, so the component search is repeated only while there is none
// or the known one is being destroyed.
Rigidbody* VehicleController::rigidbody() const {
    Rigidbody* rb = body_.get();
    // A body being destroyed is no longer the object's; another may have been added.
    if (rb == nullptr || rb->destroying()) {
        rb = GetComponent<Rigidbody>();
        body_ = rb;
    }
    return rb;
}

float VehicleController::speed() const { return SpeedOf(rigidbody()); }

float VehicleController::forwardSpeed() const { return ForwardSpeedOf(rigidbody(), transform()->rotation()); }

float VehicleController::SpeedOf(const Rigidbody* rb) {
    return rb == nullptr ? 0.0f : rb->velocity().magnitude() * kMsToKmh;
}

// Signed speed along the vehicle's forward axis: negative when rolling backwards and near 0 when
// sliding sideways, where SpeedOf still gives the full speed.
float VehicleController::ForwardSpeedOf(const Rigidbody* rb, Quaternion rotation) {
    if (rb == nullptr) return 0.0f;
    return Vector3::Dot(rb->velocity(), rotation * Vector3::forward()) * kMsToKmh;
}

// ---------------------------------------------------------------------------- engine

void VehicleController::StartEngine() {
    // A second call during the start delay begins the one-second wait again.
    if (startRoutine_ != 0) StopRoutine(startRoutine_);
    startRoutine_ = 0;
    engineRunning = false;
    Note("start sound");
    startRoutine_ = StartRoutine(StartRoutineBody());
}

// Sets throttleInput to 1 because OnStep multiplies the engine force by it, and StartStopEngine
// leaves it at 0.
Routine VehicleController::StartRoutineBody() {
    co_await WaitForSeconds(1.0f);
    engineRunning = true;
    throttleInput = 1;
    startRoutine_ = 0;
}

void VehicleController::StartStopEngine() {
    // A start still waiting counts as running, so a call during the delay cancels it instead of
    // beginning another.
    if (engineRunning || startRoutine_ != 0) {
        if (startRoutine_ != 0) StopRoutine(startRoutine_);
        startRoutine_ = 0;
        engineRunning = false;
        throttleInput = 0;
        Note("engine stopped");
        return;
    }
    StartEngine();
}

// ---------------------------------------------------------------------------- life

void VehicleController::OnStart() {
    // The hook and the listeners come before EnsureVehicle, so sizes and tuning they change are in
    // place when it builds the vehicle.
    VehicleHooks::Current().OnVehicleStart(*this);
    started_ = true;
    // A listener must not add or remove listeners from inside its call, as that would change the
    // vector being walked.
    for (const auto& [id, listener] : StartListeners()) listener(*this);
    if (useDamage && Runs(VehicleEffect::SparkPool)) {
        sparkPool_ = true;
        Note("spark pool");
    }
    EnsureVehicle();
}

// Ids count up from 1 and are not reused after StopListening, so an old id cannot remove a newer
// listener.
int VehicleController::ListenToStarts(std::function<void(VehicleController&)> listener) {
    static int nextId = 0;
    StartListeners().emplace_back(++nextId, std::move(listener));
    return nextId;
}

void VehicleController::StopListening(int id) {
    std::erase_if(StartListeners(), [id](const auto& l) { return l.first == id; });
}

// A shift cut off by deactivation would otherwise leave changingGear set and Gearbox blocked, and
// a stale startRoutine_ would make StartStopEngine believe a start is under way.
void VehicleController::OnEnable() {
    // Routines died with the last deactivation.
    changingGear = false;
    startRoutine_ = shiftRoutine_ = 0;
}

// The next OnStep after enabling builds the vehicle again.
void VehicleController::OnDisable() { DropVehicle(); }

// Gives the rigid body once a matching Bullet vehicle exists, or null without a body, a current
// world or a Bullet body. OnStep calls it each time, so a build that was not possible yet is tried
// again at the next step.
Rigidbody* VehicleController::EnsureVehicle() {
    Rigidbody* rb = rigidbody();
    if (rb == nullptr) return nullptr;
    // The vehicle holds a pointer to the btRigidBody it was built on, so a different generation
    // means it must be rebuilt.
    if (vehicle_ && rb->bulletBody() != nullptr && rb->bodyGeneration() == builtGeneration_) return rb;
    DropVehicle();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return nullptr;
    btRigidBody* body = world->BulletBody(*rb);
    if (body == nullptr) return nullptr;

    raycaster_ = std::make_unique<VehicleRaycaster>(world->bulletWorld(), body);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness;
    tuning.m_suspensionDamping = suspensionDamping;
    tuning.m_suspensionCompression = suspensionCompression;
    tuning.m_frictionSlip = frictionSlip;
    // Each wheel may push with up to four times the vehicle's weight: a mass of 1000 gives 39240.
    // The mass counts as at least 1, so the limit is never zero.
    tuning.m_maxSuspensionForce = std::max(rb->mass, 1.0f) * 9.81f * 4.0f;
    vehicle_ = std::make_unique<RaycastVehicle>(tuning, body, raycaster_.get());
    // Right is x, up is y and forward is z, matching the wheel directions given below.
    vehicle_->setCoordinateSystem(0, 1, 2);

    struct Place {
        Vector3 local;
        bool front;
    };
    std::vector<Place> places;
    const Vector3 bodyPos = transform()->position();
    // Wheel positions are taken into the body's frame by rotation and offset only; scale is not
    // divided out, so lengths stay in world units.
    const Quaternion inv = Quaternion::Inverse(transform()->rotation());
    auto add = [&](const std::vector<Ref<SceneObject>>& list, bool front) {
        for (const Ref<SceneObject>& w : list) {
            if (SceneObject* g = w.get())
                places.push_back({inv * (g->transform()->position() - bodyPos), front});
        }
    };
    add(frontWheels, true);
    add(rearWheels, false);
    // Without wheel objects, four wheels are laid out from the sizes: a track of 1.6 and a wheel
    // base of 2.6 give x of ±0.8 and z of ±1.3.
    if (places.empty()) {
        const float x = trackWidth * 0.5f, z = wheelBase * 0.5f;
        places = {{{-x, wheelHeight, z}, true},
                  {{x, wheelHeight, z}, true},
                  {{-x, wheelHeight, -z}, false},
                  {{x, wheelHeight, -z}, false}};
    }
    wheels_.clear();
    for (const Place& p : places) {
        // The suspension hangs from a point rest length above the wheel centre.
        const Vector3 connection = p.local + Vector3(0, suspensionRestLength, 0);
        // The reference points into Bullet's wheel array, which the next addWheel may move, so it
        // is used only within this pass.
        btWheelInfo& w = vehicle_->addWheel(ToBt(connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            suspensionRestLength, wheelRadius, tuning, p.front);
        w.m_rollInfluence = rollInfluence;
        Wheel state;
        state.front = p.front;
        state.driven = p.front ? frontWheelDrive : rearWheelDrive;
        // Added in the same order as Bullet's wheels; OnStep and WheelEffects use one index for
        // both lists.
        wheels_.push_back(state);
    }
    vehicle_->resetSuspension();
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->updateWheelTransform(i, false);
    // Bullet steps the wheels inside its own step, after the bodies have moved.
    world->AddAction(vehicle_.get(), *rb);
    vehicleWorld_ = world;
    builtGeneration_ = rb->bodyGeneration();
    return rb;
}

// ---------------------------------------------------------------------------- per frame

void VehicleController::OnFrame() {
    // Comes first, so the gearbox and the effects below see this frame's throttle.
    ReadInput();
    // One read of the body serves the gearbox and the sounds: nothing in between moves it.
    const Rigidbody* rb = rigidbody();
    const float kmh = SpeedOf(rb);
    // Likewise one read of the rotation for the gearbox's forward and the reset's up.
    const Quaternion rotation = transform()->rotation();
    Gearbox(rb, kmh, rotation);
    if (Runs(VehicleEffect::Turbo)) {
        // Throttle times direction is positive when the driver pushes the way the vehicle is set
        // to go. In reverse, -1 times -1 gives 1, so the turbo spools there as well.
        const bool spool = engineRunning && throttle * static_cast<float>(direction) > 0.5f;
        if (spool != turboSpooled_) {
            turboSpooled_ = spool;
            Note(spool ? "turbo spool" : "turbo blow-off");
        }
    }
    if (Runs(VehicleEffect::WindAndBrakeSound)) {
        const bool wind = kmh > 50;
        const bool braking = (brake > 0.1f || throttle * static_cast<float>(direction) < -0.1f) && kmh > 5;
        if (wind != windSound_) {
            windSound_ = wind;
            Note(wind ? "wind sound on" : "wind sound off");
        }
        if (braking != brakeSound_) {
            brakeSound_ = braking;
            Note(braking ? "brake sound on" : "brake sound off");
        }
    }
    VehicleReset(rotation);
}

void VehicleController::ReadInput() {
    // Without control the inputs keep their last values, and OnStep goes on using them.
    if (!canControl) return;
    const VehicleSettings& settings = VehicleSettings::Instance();
    if (settings.controllerType == ControllerType::Keyboard) {
        throttle = (Key('w') ? 1.0f : 0.0f) - (Key('s') ? 1.0f : 0.0f);
        steer = (Key('d') ? 1.0f : 0.0f) - (Key('a') ? 1.0f : 0.0f);
        brake = Input::KeyHeld(InputKey::Space) ? 1.0f : 0.0f;
    } else if (MobileControls* m = MobileControls::Active()) {
        throttle = m->throttle();
        steer = m->steer();
        // The touch brake arrives as a throttle of -1, which OnStep turns into braking while the
        // direction is forward.
        brake = 0;
    }
}

// Splits the range up to maxSpeed into equal bands, one for each gear, counted from 0. With
// maxSpeed 200 and 5 gears a band is 40 km/h, so 90 gives gear 2, and speeds past the top stay in
// gear 4. Dropping from gear 2 to 1 waits until 74 km/h, 15% of a band below the shift point at
// 80. The lower limits of 1 keep a zero gearCount or maxSpeed from causing a division by zero.
int VehicleController::GearFor(float kmh) const {
    const int gears = std::max(gearCount, 1);
    const float step = std::max(maxSpeed, 1.0f) / static_cast<float>(gears);
    int g = std::clamp(static_cast<int>(kmh / step), 0, gears - 1);
    // Shift down only well below the shift point, so the box does not hunt.
    if (g == currentGear - 1 && kmh > static_cast<float>(currentGear) * step - 0.15f * step) g = currentGear;
    return g;
}

void VehicleController::Gearbox(const Rigidbody* rb, float kmh, Quaternion rotation) {
    // While a shift is pending no other may start, as both routines would write the gear and
    // direction.
    if (changingGear || rb == nullptr) return;
    const float fwd = ForwardSpeedOf(rb, rotation);
    // Throttle against the direction first brakes, in OnStep; the direction changes only once the
    // vehicle has almost stopped. The same holds the other way round when leaving reverse.
    if (direction == 1 && throttle < -0.1f && fwd < kStoppedKmh) {
        ShiftTo(0, -1);
    } else if (direction == -1 && throttle > 0.1f && fwd > -kStoppedKmh) {
        ShiftTo(0, 1);
    } else if (direction == 1) {
        const int g = GearFor(kmh);
        if (g != currentGear) ShiftTo(g, 1);
    }
}

void VehicleController::ShiftTo(int gear, int dir) {
    changingGear = true;
    shiftRoutine_ = StartRoutine(ShiftRoutine(gear, dir));
    // An id of 0 means no routine is pending that could clear the flag later, so it is cleared
    // here.
    if (shiftRoutine_ == 0) changingGear = false;
}

// The new gear and direction take effect only after the delay. Until then changingGear makes
// OnStep withhold engine force, while braking goes on working.
Routine VehicleController::ShiftRoutine(int gear, int dir) {
    if (Runs(VehicleEffect::GearShiftSound)) Note("gear shift sound");
    co_await WaitForSeconds(gearShiftDelay);
    currentGear = gear;
    direction = dir;
    changingGear = false;
    shiftRoutine_ = 0;
}

void VehicleController::VehicleReset(Quaternion rotation) {
    // A vehicle left on its roof for three seconds is put back on its wheels.
    if ((rotation * Vector3::up()).y >= 0.1f) {
        // One frame above the limit starts the count again. The limit is the height of the
        // vehicle's up axis, 1 when upright and 0 on its side, so lying on a side counts as well
        // as lying on the roof.
        flippedFor_ = 0;
        return;
    }
    flippedFor_ += Time::Delta();
    if (flippedFor_ < 3.0f) return;
    flippedFor_ = 0;
    Transform* t = transform();
    t->SetPosition(t->position() + Vector3(0, 1, 0));
    // Keeps the heading and drops pitch and roll.
    t->SetRotation(Quaternion::Euler(0, t->eulerY(), 0));
    if (Rigidbody* rb = rigidbody()) {
        // Otherwise the vehicle would carry its tumbling on from the new pose.
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
    Note("vehicle reset");
}

// ---------------------------------------------------------------------------- per physics step

void VehicleController::OnStep() {
    Rigidbody* rb = EnsureVehicle();
    if (rb == nullptr) return;
    btRigidBody* body = rb->bulletBody();
    // Must come before the divisions by the inverse mass further down, which is zero for a frozen
    // body.
    if (body->isKinematicObject()) {
        // Frozen: no wheel runs.
        for (Wheel& w : wheels_) w.onGround = false, w.rpm = 0;
        return;
    }
    const float dt = Time::StepDelta();
    const Vector3 vel = FromBt(body->getLinearVelocity());
    const float v = vel.magnitude();
    // The cap is in metres per second: a maxSpeed of 180 gives 50. Above it the whole velocity is
    // scaled down, which keeps its direction.
    const float cap = std::max(maxSpeed, 0.0f) / kMsToKmh;
    if (v > cap) {
        body->setLinearVelocity(ToBt(vel * (cap / v)));
    }
    const float current = std::min(v, cap);

    const float dir = static_cast<float>(direction);
    // Gas and pedal are relative to the direction. A throttle of -1 is full pedal when going
    // forward, but full gas in reverse.
    const float gas = std::max(throttle * dir, 0.0f);
    const float pedal = std::max(std::max(-throttle * dir, 0.0f), std::clamp(brake, 0.0f, 1.0f));
    int driven = 0;
    for (const Wheel& w : wheels_) driven += w.driven ? 1 : 0;
    float force = 0;
    // The slightest pedal cuts the engine, as do a pending shift and a vehicle without driven
    // wheels.
    if (engineRunning && !changingGear && pedal <= 0 && driven > 0) {
        force = std::clamp(gas, 0.0f, 1.0f) * std::clamp(throttleInput, 0.0f, 1.0f) * engineForce;
        // Never more than what reaches the cap within this step.
        const float room = std::max(cap - current, 0.0f) * (1.0f / body->getInvMass()) / dt;
        force = std::min(force, room);
    }
    const int n = vehicle_->getNumWheels();
    // Bullet takes the brake as an impulse for the step but multiplies the engine force by the
    // step time itself, so only the braking values carry dt.
    const float perWheelBrake = pedal * brakeForce / static_cast<float>(std::max(n, 1)) * dt;
    // A light rolling resistance so a coasting vehicle comes to rest.
    const float rolling = 0.015f * 9.81f / body->getInvMass() / static_cast<float>(std::max(n, 1)) * dt;
    // Bullet expects radians: a steer of 0.5 with a maxSteerAngle of 30 is 15 degrees, about 0.26.
    const float steerRad = std::clamp(steer, -1.0f, 1.0f) * maxSteerAngle * (std::numbers::pi_v<float> / 180.0f);
    for (int i = 0; i < n; ++i) {
        const Wheel& w = wheels_[static_cast<std::size_t>(i)];
        // The force is shared among the driven wheels alone and takes the sign of the direction,
        // so gas in reverse pushes backwards.
        const float f = w.driven && force > 0 ? force * dir / static_cast<float>(driven) : 0.0f;
        // What Bullet's applyEngineForce, setBrake and setSteeringValue store, without a library call each.
        btWheelInfo& info = vehicle_->m_wheelInfo[i];
        info.m_engineForce = f;
        // A wheel under power gets no brake; any other gets at least the rolling resistance.
        info.m_brake = f != 0 ? 0.0f : std::max(perWheelBrake, rolling);
        info.m_steering = w.front ? steerRad : 0.0f;
    }
    WheelEffects(current * kMsToKmh);
}

// Reads what Bullet stored at its last wheel update and notes an effect only when its state flips,
// so a long skid gives one note at its start and one at its end for each wheel.
void VehicleController::WheelEffects(float kmh) {
    const float dt = Time::StepDelta();
    // Asked once a step, not once a wheel: nothing between the wheels changes the answer.
    VehicleHooks& hooks = VehicleHooks::Current();
    const bool skidMarks = !hooks.SkipEngineEffects(*this, VehicleEffect::SkidMarks);
    const bool friction = !hooks.SkipEngineEffects(*this, VehicleEffect::FrictionAdjustment);
    const bool wheelAudio = !hooks.SkipEngineEffects(*this, VehicleEffect::WheelAudio);
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        btWheelInfo& info = vehicle_->m_wheelInfo[i];
        Wheel& w = wheels_[static_cast<std::size_t>(i)];
        w.onGround = info.m_raycastInfo.m_isInContact;
        w.steerDeg = info.m_steering * (180.0f / std::numbers::pi_v<float>);
        // Converts radians turned in a step to revolutions per minute: 1 radian in 0.02 s is about
        // 477.
        w.rpm = dt > 0 ? info.m_deltaRotation / dt * 60.0f / (2.0f * std::numbers::pi_v<float>) : 0.0f;
        if (Counted(skidMarks, VehicleEffect::SkidMarks)) {
            // Bullet's m_skidInfo is 1 at full grip and falls as the wheel slides.
            const bool skid = w.onGround && kmh > 5 && info.m_skidInfo < 0.6f;
            if (skid != w.skidding) {
                w.skidding = skid;
                Note(skid ? "skid marks on" : "skid marks off");
            }
        }
        if (Counted(friction, VehicleEffect::FrictionAdjustment)) {
            // A skidding wheel loses a little grip until it rolls again.
            const bool slide = w.skidding;
            // Computed from the frictionSlip field, not from the wheel's present value, so the 15%
            // loss does not build up from step to step.
            info.m_frictionSlip = frictionSlip * (slide ? 0.85f : 1.0f);
            if (slide != w.sliding) {
                w.sliding = slide;
                Note(slide ? "friction slide" : "friction grip");
            }
        }
        if (Counted(wheelAudio, VehicleEffect::WheelAudio)) {
            const bool audible = w.onGround && kmh > 1;
            if (audible != w.audible) {
                w.audible = audible;
                Note(audible ? "wheel audio on" : "wheel audio off");
            }
        }
    }
}

void VehicleController::OnCollisionEnter(Collision& collision) {
    // A contact at exactly crashSpeed already counts as a crash.
    if (collision.relativeSpeed() < crashSpeed) return;
    if (useDamage) {
        ++damageCount;
        Note("mesh damage");
    }
    if (Runs(VehicleEffect::CrashSound)) Note("crash sound");
    if (useDamage && Runs(VehicleEffect::Sparks) && sparkPool_) Note("sparks");
}

// ---------------------------------------------------------------------------- effects

bool VehicleController::Runs(VehicleEffect e) {
    return Counted(!VehicleHooks::Current().SkipEngineEffects(*this, e), e);
}

// Passes the answer through and counts the allowed runs. The enum value is the index into
// effectRuns_; effects checked for each wheel add one per wheel and step.
bool VehicleController::Counted(bool allowed, VehicleEffect e) {
    if (allowed) ++effectRuns_[static_cast<std::size_t>(e)];
    return allowed;
}

void VehicleController::Note(const char* detail) const {
    Engine* e = Engine::Current();
    // Without a listener on the trace, no event is built.
    if (e == nullptr || !e->trace().Listening()) return;
    e->trace().Emit(TraceEvent{TraceKind::Note, e->now(), "vehicle", detail, 0, true, this});
}

}  // namespace furrow
