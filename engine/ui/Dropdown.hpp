#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallList.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// A choice of one option by index (quality, language).
class Dropdown : public Component {
public:
    std::vector<std::string> options;
    bool interactable = true;
    // Runs, then the code listeners with the new index, each time the choice changes.
    CallList onValueChanged;
    std::vector<std::function<void(int)>> listeners;

    // An index into options (0 when there are none).
    int value() const { return Constrain(value_); }
    // Clamps to the options; fires only when the choice changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v) { value_ = Constrain(v); }
    void AddListener(std::function<void(int)> fn) { listeners.push_back(std::move(fn)); }
    void AddOptions(const std::vector<std::string>& more);
    // Leaves no options and the choice at 0, without firing.
    void ClearOptions();

    static void Register(Registry& r);

private:
    int Constrain(int v) const;
    int value_ = 0;
};

}  // namespace furrow
