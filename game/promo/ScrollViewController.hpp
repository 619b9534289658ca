#pragma once
#include "engine/core/Core.hpp"
#include "engine/ui/Image.hpp"

namespace furrow {

class Registry;

// A three-page carousel on a 10 s cycle of game time with smoothed motion; moves its content and
// page dots and writes the pop-up's current-page number.
class ScrollViewController : public Component {
public:
    Ref<Transform> content;
    float distance = 0;  // content x: 892 page 0, 0 page 1, -892 page 2
    float time = 0;      // never reset at start, so a scene value starts the first cycle there
    Ref<Image> dot1, dot2, dot3;

    void OnStart() override;
    void OnFrame() override;

    static void Register(Registry& r);

private:
    void ColourDots(int page);

    Vector3 contentVec;
    float bounceFri = 0;  // velocity state of the smoothing
};

}  // namespace furrow
