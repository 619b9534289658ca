#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace furrow {

class Collider;
class Collision;
struct TypeInfo;
struct MethodArg;

// A behaviour attached to a scene object. Override only the hooks you need: the registry notes
// which ones a class overrides and the engine schedules only those.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* sceneObject() const { return sceneObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool activeAndEnabled() const;
    bool destroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Named calls on scaled time, by registered method name.
    void CallLater(std::string_view method, float delay);
    void CallEvery(std::string_view method, float delay, float rate);
    void CancelCalls();
    void CancelCalls(std::string_view method);
    bool HasPendingCall(std::string_view method) const;
    bool HasPendingCall() const;

    // Routines run until done, stopped, or their object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls a registered method on every component of this object and its ancestors that has it.
    // No receiver is not an error.
    void CallUpwards(std::string_view method) const;
    void CallUpwards(std::string_view method, const MethodArg& arg) const;
    void CallHere(std::string_view method) const;

    const TypeInfo* typeInfo() const { return typeInfo_; }

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class SceneLoader;
    SceneObject* sceneObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool scheduled_ = false;  // in the per-hook lists
    bool destroying_ = false;
    bool onEnableCalled_ = false;
    // Where this component sits in the engine's frame, step, late-frame and start lists, so that
    // leaving one costs no search.
    std::uint32_t listSlot_[4] = {};
};

}  // namespace furrow

#include "engine/core/SceneObject.hpp"  // IWYU pragma: export

namespace furrow {
template <class T>
T* Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return sceneObject_->GetComponentInParent<T>();
}
}  // namespace furrow
