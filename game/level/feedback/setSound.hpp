#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Panel add-on: the game is muted while the panel is shown.
class setSound : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Registry& r);
};

}  // namespace furrow
