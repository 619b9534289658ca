#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"

namespace furrow {

class Registry;

// A UI picture with a fill amount (bars, timers). Drawn only while enabled on an active object.
class Image : public Component {
public:
    Color color = Color::white();
    Ref<Sprite> sprite;

    // Always within 0..1, whatever a scene file or a setter gave.
    float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool IsDrawn() const { return isActiveAndEnabled(); }

    static void Register(Registry& r);

private:
    float fillAmount_ = 1;
};

}  // namespace furrow
