#pragma once
#include <algorithm>
#include <numbers>
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MathFunctions.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"

namespace furrow {

class Registry;

// A UI picture with a fill amount (bars, timers). Drawn only while enabled on an active object.
class Image : public Component {
public:
    Color color = Color::white();
    Ref<Sprite> sprite;
    // Takes the presses meant for what lies under it (a dialog's backdrop, a loading picture): PressCover.
    bool blocksPresses = false;

    // Always within 0..1, whatever a scene file or a setter gave.
    float fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    bool IsDrawn() const { return activeAndEnabled(); }

    static void Register(Registry& r);

private:
    float fillAmount_ = 1;
};

}  // namespace furrow
