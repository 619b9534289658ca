#pragma once
#include <functional>
#include <vector>

#include "engine/core/CallList.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// A pressable UI control: its scene bindings run in order, then the code listeners.
class Button : public Component {
public:
    bool interactable = true;
    CallList onClick;

    // Presses the button if it is enabled on an active object and interactable; returns whether
    // anything ran. Each binding and listener runs inside the callback boundary.
    bool Press();
    bool IsInteractable() const { return interactable && activeAndEnabled(); }
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void SetInteractable(bool on) { interactable = on; }

    static void Register(Registry& r);

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace furrow
