#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The backdrop shown while the pop-up, the grid or the quit panel has its own active flag set.
class PanelMask : public Component {
public:
    Ref<SceneObject> popad;
    Ref<SceneObject> moreGame;
    Ref<SceneObject> quitGame;
    Ref<SceneObject> mask;

    void OnFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
