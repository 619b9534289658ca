#include <algorithm>
#include <numbers>
#include "engine/ui/Dropdown.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/MathFunctions.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

int Dropdown::Constrain(int v) const {
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
    const int before = value();
    value_ = Constrain(v);
    if (value_ == before) return;
    onValueChanged.Fire();
    if (listeners.empty()) return;
    const Ref<Dropdown> self(this);
    const int now = value_;
    const auto snapshot = listeners;
    for (const auto& fn : snapshot) {
        Dropdown* d = self.get();
        if (d == nullptr) return;
        Engine::Current()->Guard(d, "onValueChanged", [&] { fn(now); });
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
}

void Dropdown::Register(Registry& r) {
    r.Type<Dropdown>("Dropdown")
        .Field("value", &Dropdown::value_)
        .Field("options", &Dropdown::options)
        .Field("interactable", &Dropdown::interactable)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue);
}

}  // namespace furrow
