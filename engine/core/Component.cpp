#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (Engine* e = Engine::Current()) e->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::Invoke(std::string_view method, float delay) {
    Engine::Current()->Invoke(this, method, delay, 0, false);
}
void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    Engine::Current()->Invoke(this, method, delay, rate, true);
}
void Component::CancelInvoke() { Engine::Current()->CancelInvoke(this, {}); }
void Component::CancelInvoke(std::string_view method) {
    if (!method.empty()) Engine::Current()->CancelInvoke(this, method);
}
bool Component::IsInvoking(std::string_view method) const { return Engine::Current()->IsInvoking(this, method); }
bool Component::IsInvoking() const { return Engine::Current()->IsInvoking(this, {}); }

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current()->StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current()->StopRoutine(this, id); }
void Component::StopAllRoutines() { Engine::Current()->StopAllRoutines(this); }

void Component::SendMessageUpwards(std::string_view method) const { gameObject_->SendMessageUpwards(method); }
void Component::SendMessageUpwards(std::string_view method, const MethodArg& arg) const {
    gameObject_->SendMessageUpwards(method, arg);
}
void Component::SendMessage(std::string_view method) const { gameObject_->SendMessage(method); }

MethodArg MethodArg::Obj(GameObject* o) {
    MethodArg a;
    a.kind = ArgKind::Object;
    a.object = o;
    return a;
}

}  // namespace furrow
