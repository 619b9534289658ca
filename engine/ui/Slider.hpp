#pragma once
#include <functional>
#include <vector>

#include "engine/core/CallList.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// A value between minValue and maxValue (volume, steering sensitivity).
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    // Runs, then the code listeners, each time the value changes.
    CallList onValueChanged;
    std::vector<std::function<void(float)>> listeners;

    // Within the current range, even after the range moved.
    float value() const { return Constrain(value_); }
    // Clamps (and rounds with wholeNumbers); fires only when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void AddListener(std::function<void(float)> fn) { listeners.push_back(std::move(fn)); }

    static void Register(Registry& r);

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace furrow
