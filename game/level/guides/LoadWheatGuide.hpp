#pragma once
#include <cstddef>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Arrows of the crop loading level: attach point, field, store, detach zone, finish point.
// Each handler shows one set and hides the others; the scene binds them to the level's steps.
class LoadWheatGuide : public Component {
public:
    Ref<SceneObject> attachArrows;
    Ref<SceneObject> toLandArrows;
    Ref<SceneObject> toGarageArrows;
    Ref<SceneObject> unAttachArrows;
    Ref<SceneObject> parkArrows;

    static inline Ref<LoadWheatGuide> instance;

    void OnStart() override;

    void attachArrowsFtn();
    void toLandArrowsFtn();
    // The crop goes to the garage in this level, so the store step shows the garage set.
    void toStoreArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void Register(Registry& r);

private:
    // Switches every set, in field order, showing only the one at this index.
    void Show(std::size_t shown);
};

}  // namespace furrow
