#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// A close button that gives up the level.
class homeButton : public Component {
public:
    void CloseThis();

    static void Register(Registry& r);
};

}  // namespace furrow
