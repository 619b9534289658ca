#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimHistory.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// A state machine's public face: named parameters and the state it was last sent to. No graph
// runs here; game code and tests read the parameters and the recorded history.
class Animator : public Component {
public:
    float speed = 1;
    // The state entered when first enabled.
    std::string defaultState;
    // Known states; empty accepts any name.
    std::vector<std::string> states;

    // A parameter's name that remembers the animator and slot it was last found in, so that a set
    // made every frame searches nothing. Any animator takes it; another one is searched by name.
    class ParamName {
    public:
        explicit ParamName(std::string name) : name_(std::move(name)) {}
        const std::string& name() const { return name_; }

    private:
        friend class Animator;
        std::string name_;
        mutable std::uint64_t owner_ = 0;  // no object's id
        mutable std::size_t slot_ = 0;
    };

    // Parameters share one namespace; an unknown name reads as false / 0. Triggers are bools
    // that stay set until reset (nothing consumes them here).
    void SetBool(const std::string& name, bool v);
    void SetBool(const ParamName& name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    void Play(const std::string& stateName);
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration);
    const std::string& currentState() const { return current_; }
    const AnimHistory& history() const { return history_; }

    void OnEnable() override;

    static void Register(Registry& r);

private:
    struct Param {
        std::string name;
        bool b = false;
        float f = 0;
        int i = 0;
    };
    Param& At(const std::string& name);
    Param& At(const ParamName& name);
    void Set(Param& p, bool v);
    const Param* Find(std::string_view name) const;
    bool KnownState(const std::string& name) const;

    std::vector<Param> params_;
    std::string current_;
    AnimHistory history_;
};

}  // namespace furrow
