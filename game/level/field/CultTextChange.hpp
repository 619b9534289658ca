#pragma once
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Replaces the cultivated patches by one whole-field object.
class CultTextChange : public Component {
public:
    Ref<SceneObject> wholeCultLand;

    void ChangeTexture();

    static void Register(Registry& r);

private:
    std::vector<Ref<SceneObject>> CultClone;
};

}  // namespace furrow
