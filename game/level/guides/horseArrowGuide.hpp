#pragma once
#include <cstddef>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Arrows of the horse cart levels: cart, store, garage, detach zone, finish point.
// Each handler shows one set and hides the others; the scene binds them to the level's steps.
class horseArrowGuide : public Component {
public:
    Ref<SceneObject> attachArrows;
    Ref<SceneObject> toStoreArrows;
    Ref<SceneObject> toGarageArrows;
    Ref<SceneObject> unAttachArrows;
    Ref<SceneObject> parkArrows;

    static inline Ref<horseArrowGuide> instance;

    void OnStart() override;

    void attachArrowsFtn();
    void toStoreArrowsFtn();
    void toGarageArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void Register(Registry& r);

private:
    // Switches every set, in field order, showing only the one at this index.
    void Show(std::size_t shown);
};

}  // namespace furrow
