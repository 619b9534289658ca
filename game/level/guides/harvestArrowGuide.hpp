#pragma once
#include <cstddef>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Arrows of the combine: to the field and back to park.
// Each handler shows one set and hides the others; the scene binds them to the level's steps.
class harvestArrowGuide : public Component {
public:
    Ref<SceneObject> goHarvest;
    Ref<SceneObject> parkHarvest;

    static inline Ref<harvestArrowGuide> instance;

    void OnStart() override;

    void harvesthArrowsFtn();
    void parkArrowsFtn();

    static void Register(Registry& r);

private:
    // Switches every set, in field order, showing only the one at this index.
    void Show(std::size_t shown);
};

}  // namespace furrow
