#pragma once
#include <cstddef>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Arrows of the fuel level: to the fuel station and back to the garage.
// Each handler shows one set and hides the others; the scene binds them to the level's steps.
class patrolArrowGuide : public Component {
public:
    Ref<SceneObject> attachArrows;
    Ref<SceneObject> comeBackArrows;

    void fillFuelArrowsFtn();
    void gotGarageArrowsFtn();

    static void Register(Registry& r);

private:
    // Switches every set, in field order, showing only the one at this index.
    void Show(std::size_t shown);
};

}  // namespace furrow
