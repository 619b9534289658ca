#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The backdrop shown while the pop-up, the grid or the quit panel has its own active flag set.
class PanelMask : public Component {
public:
    Ref<GameObject> popad;
    Ref<GameObject> moreGame;
    Ref<GameObject> quitGame;
    Ref<GameObject> mask;

    void Update() override;

    static void Register(Registry& r);
};

}  // namespace furrow
