#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On each crop patch: the combine's lowered header counts the patch into the harvest and hides
// it; the hundredth patch tells the crop holder above it that the crop is gone.
class harvesterChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    static void Register(Registry& r);
};

}  // namespace furrow
