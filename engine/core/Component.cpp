/*
 * Forwards a component's requests to its scene object or to the current engine, which keeps the
 * named calls and routines. Most of these methods use the pointer unchecked, so the component must
 * be attached and an engine must exist.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

Component::~Component() = default;

Transform* Component::transform() const { return sceneObject_->transform(); }
const std::string& Component::name() const { return sceneObject_->name; }
const std::string& Component::tag() const { return sceneObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return sceneObject_->tag == t; }

void Component::SetEnabled(bool on) {
    // Setting the same value again stops here, so the engine hears of real changes alone. The flag
    // is written before the engine is told, so that it reads the new state.
    if (enabled_ == on) return;
    enabled_ = on;
    if (Engine* e = Engine::Current()) e->OnEnabledChanged(this);
}

bool Component::activeAndEnabled() const {
    return enabled_ && sceneObject_ != nullptr && sceneObject_->activeInHierarchy();
}

void Component::CallLater(std::string_view method, float delay) {
    Engine::Current()->ScheduleCall(this, method, delay, 0, false);
}
void Component::CallEvery(std::string_view method, float delay, float rate) {
    Engine::Current()->ScheduleCall(this, method, delay, rate, true);
}
void Component::CancelCalls() { Engine::Current()->CancelCalls(this, {}); }
void Component::CancelCalls(std::string_view method) {
    // To the engine an empty name means all calls, so it is held back here: CancelCalls("")
    // cancels nothing, while CancelCalls() cancels everything.
    if (!method.empty()) Engine::Current()->CancelCalls(this, method);
}
bool Component::HasPendingCall(std::string_view method) const { return Engine::Current()->HasPendingCall(this, method); }
bool Component::HasPendingCall() const { return Engine::Current()->HasPendingCall(this, {}); }

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current()->StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current()->StopRoutine(this, id); }
void Component::StopAllRoutines() { Engine::Current()->StopAllRoutines(this); }

void Component::CallUpwards(std::string_view method) const { sceneObject_->CallUpwards(method); }
void Component::CallUpwards(std::string_view method, const MethodArg& arg) const {
    sceneObject_->CallUpwards(method, arg);
}
void Component::CallHere(std::string_view method) const { sceneObject_->CallHere(method); }

// A null o still gives an argument of kind Object, which stays distinct from having no argument.
MethodArg MethodArg::Obj(SceneObject* o) {
    MethodArg a;
    a.kind = ArgKind::Object;
    a.object = o;
    return a;
}

}  // namespace furrow
