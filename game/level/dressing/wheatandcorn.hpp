#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows the wheat or the corn texture object by the saved crop, once at start.
class wheatandcorn : public Component {
public:
    Ref<SceneObject> wheatTex;
    Ref<SceneObject> cornTex;

    void OnStart() override;

    static void Register(Registry& r);
};

}  // namespace furrow
