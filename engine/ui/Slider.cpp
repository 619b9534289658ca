/*
 * Keeps a number within a range and reports its changes: a set value is constrained, compared with
 * the one shown before, then announced to the registered calls and after them to the code
 * listeners.
 */
#include <algorithm>
#include <numbers>
#include "engine/ui/Slider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/MathFunctions.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

float Slider::Constrain(float v) const {
    float c = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) c = math::RoundHalfEven(c);
    return c;
}

void Slider::SetValue(float v) {
    // Read through value(), so a range that moved since the last set is already taken into
    // account.
    const float before = value();
    value_ = Constrain(v);
    if (value_ == before) return;
    onValueChanged.Fire();
    if (listeners.empty()) return;
    // Checked before each listener, because an earlier one may have destroyed the slider.
    const Ref<Slider> self(this);
    const float now = value_;
    // A listener may add listeners or destroy this slider.
    const auto snapshot = listeners;
    for (const auto& fn : snapshot) {
        Slider* s = self.get();
        if (s == nullptr) return;
        Engine::Current()->Guard(s, "onValueChanged", [&] { fn(now); });
    }
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. Otherwise 4 in 2..10 gives 2 / 8 = 0.25.
    if (maxValue == minValue) return 0;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::Register(Registry& r) {
    r.Type<Slider>("Slider")
        .Field("value", &Slider::value_)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace furrow
