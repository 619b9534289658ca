#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Image;
class Registry;

// Raises an Image's fill towards full at a steady rate of game time while this object is active: a bar
// that a panel fills by itself (a tank filling), where no game code writes the fill.
class FillAnimation : public Component {
public:
    Ref<Image> image;
    // Seconds from empty to full.
    float duration = 1;

    void OnFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
