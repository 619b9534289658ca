#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows the first-visit or the second-visit instruction text, flipping the saved toggle each
// time its object starts.
class secondText : public Component {
public:
    Ref<SceneObject> myText1;
    Ref<SceneObject> mytext2;

    void OnStart() override;

    static void Register(Registry& r);
};

}  // namespace furrow
