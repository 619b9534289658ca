#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Dropdown;
class Registry;

// The settings' language dropdown, through the localisation kit.
class selectLanguage : public Component {
public:
    // The language names the dropdown entries stand for, in dropdown order.
    std::vector<std::string> gameLanguage;
    Ref<Dropdown> langdropDown;

    void OnStart() override;
    // Bound to the dropdown's value change.
    void ChooseLanguage();

    static void Register(Registry& r);
};

}  // namespace furrow
