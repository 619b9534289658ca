#pragma once
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Replaces the watered or sprayed patches by one whole-field object, or just removes them.
class waterSprayTexChange : public Component {
public:
    Ref<SceneObject> wholeWaterTex;

    void ChangeWaterTex();
    void removeSprayTex();

    static void Register(Registry& r);

private:
    std::vector<Ref<SceneObject>> sprayObj;
    std::vector<Ref<SceneObject>> waterObj;
};

}  // namespace furrow
