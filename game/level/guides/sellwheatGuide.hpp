#pragma once
#include <cstddef>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Arrows of the selling level: attach point, shop, store, detach zone, finish point.
// Each handler shows one set and hides the others; the scene binds them to the level's steps.
class sellwheatGuide : public Component {
public:
    Ref<SceneObject> attachArrows;
    Ref<SceneObject> toShopArrows;
    Ref<SceneObject> toStoreArrows;
    Ref<SceneObject> unAttachArrows;
    Ref<SceneObject> parkArrows;

    void attachArrowsFtn();
    void toShopArrowsFtn();
    void toStoreArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void Register(Registry& r);

private:
    // Switches every set, in field order, showing only the one at this index.
    void Show(std::size_t shown);
};

}  // namespace furrow
