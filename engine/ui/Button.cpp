#include "engine/ui/Button.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

bool Button::Press() {
    if (!IsInteractable()) return false;
    const Ref<Button> self(this);
    // Copied first: a binding may destroy this button (and its listeners with it).
    const auto snapshot = listeners_;
    onClick.Fire();
    for (const auto& fn : snapshot) {
        Button* b = self.get();
        if (b == nullptr) break;
        Engine::Current()->Guard(b, "onClick", fn);
    }
    return true;
}

void Button::Register(Registry& r) {
    r.Type<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Method("SetInteractable", &Button::SetInteractable)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
