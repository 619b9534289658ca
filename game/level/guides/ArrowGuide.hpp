#pragma once
#include <cstddef>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Arrows to the attach point, the field, the detach zone and the finish point.
// Each handler shows one set and hides the others; the scene binds them to the level's steps.
class ArrowGuide : public Component {
public:
    Ref<SceneObject> attachArrows;
    Ref<SceneObject> fieldArrows;
    Ref<SceneObject> unttachArrows;
    Ref<SceneObject> parkArrows;
    // Optional; only hidden, by unAttachArrowsFtn.
    Ref<SceneObject> wateringArrows;

    static inline Ref<ArrowGuide> instance;

    void OnStart() override;

    void attachArrowsFtn();
    void fieldArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void Register(Registry& r);

private:
    // Switches every set, in field order, showing only the one at this index.
    void Show(std::size_t shown);
};

}  // namespace furrow
