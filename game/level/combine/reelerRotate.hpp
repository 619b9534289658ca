#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On the combine's reel model: spins it about its own Y axis while the header is down.
class reelerRotate : public Component {
public:
    void OnFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
