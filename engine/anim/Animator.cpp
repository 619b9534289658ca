/*
 * Stores parameters by name and the current state, and records changes for readers. Setters go
 * through At, which adds a missing parameter; getters go through Find, which adds nothing. Play
 * and CrossFade pass KnownState before they touch current_.
 */
#include "engine/anim/Animator.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Log.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

// The reference holds only until the next new parameter, since push_back may move the vector's
// storage.
Animator::Param& Animator::At(const std::string& name) {
    for (Param& p : params_) {
        if (p.name == name) return p;
    }
    params_.push_back(Param{name});
    return params_.back();
}

// Ids are never reused and parameters never move nor go, so a slot found here stays this one's.
Animator::Param& Animator::At(const ParamName& name) {
    if (name.owner_ == Id()) return params_[name.slot_];
    Param& p = At(name.name());
    name.owner_ = Id();
    // An index, not a pointer, because it outlives a reallocation: the fourth parameter gives 3. A
    // name shared by two animators remembers only the last one and is searched again at each
    // switch.
    name.slot_ = static_cast<std::size_t>(&p - params_.data());
    return p;
}

const Animator::Param* Animator::Find(std::string_view name) const {
    for (const Param& p : params_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Bools, ints and triggers are recorded when they change; floats are not, since game code sets
// them every frame.
void Animator::SetBool(const std::string& name, bool v) { Set(At(name), v); }

void Animator::SetBool(const ParamName& name, bool v) { Set(At(name), v); }

// Shared by both SetBool forms. Setting a new parameter to false creates it but records nothing,
// as false is its starting value.
void Animator::Set(Param& p, bool v) {
    if (p.b == v) return;
    p.b = v;
    history_.Record(*this, "bool", p.name, AnimHistory::Bool(v));
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name);
    return p != nullptr && p->b;
}

// The b, f and i of one name are separate, so this leaves what GetBool and GetInteger return for
// it unchanged.
void Animator::SetFloat(const std::string& name, float v) { At(name).f = v; }

float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(name);
    return p == nullptr ? 0.0f : p->f;
}

void Animator::SetInteger(const std::string& name, int v) {
    Param& p = At(name);
    if (p.i == v) return;
    p.i = v;
    history_.Record(*this, "int", name, AnimHistory::Int(v));
}

int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(name);
    return p == nullptr ? 0 : p->i;
}

// Recorded even when already set, so firing twice without a reset counts as two lines. It shares b
// with the bools: GetBool sees it and SetBool can clear it.
void Animator::SetTrigger(const std::string& name) {
    At(name).b = true;
    history_.Record(*this, "trigger", name);
}

void Animator::ResetTrigger(const std::string& name) {
    Param& p = At(name);
    if (!p.b) return;
    p.b = false;
    history_.Record(*this, "reset", name);
}

bool Animator::KnownState(const std::string& name) const {
    if (states.empty() || std::find(states.begin(), states.end(), name) != states.end()) return true;
    // The parameter hides the component's own name(), hence this->.
    Log::Warning(
        fmt::format("Animator.GotoState: State could not be found: {} on {}", name, this->name()));
    return false;
}

void Animator::Play(const std::string& stateName) {
    if (!KnownState(stateName)) return;
    current_ = stateName;
    history_.Record(*this, "play", stateName);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration) {
    if (!KnownState(stateName)) return;
    // The state switches at once; the duration only goes into the history.
    if (current_ != stateName) current_ = stateName;
    history_.Record(*this, "crossfade", stateName, AnimHistory::Float(normalizedTransitionDuration));
}

void Animator::OnEnable() {
    // Neither checked against states nor recorded, so the history holds no line for entering the
    // default state.
    if (current_.empty() && !defaultState.empty()) current_ = defaultState;
}

void Animator::Register(Registry& r) {
    r.Type<Animator>("Animator")
        .Field("speed", &Animator::speed)
        .Field("defaultState", &Animator::defaultState)
        .Field("states", &Animator::states)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
