/*
 * Starts one endless routine that puts three textures on the object's renderer in turn; with the
 * 0.25 s wait a full cycle takes 0.75 s.
 */
#include "game/level/feedback/blink.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace furrow {

void blink::OnStart() { StartRoutine(Flash(0.25f)); }

Routine blink::Flash(float wait) {
    co_await WaitForSeconds(wait);
    // The loop has no exit of its own, and the wait after c keeps the step back to a evenly timed.
    for (;;) {
        Show(a);
        co_await WaitForSeconds(wait);
        Show(b);
        co_await WaitForSeconds(wait);
        Show(c);
        co_await WaitForSeconds(wait);
    }
}

void blink::Show(const Ref<Texture>& texture) {
    // The renderer's own copy, so objects sharing the material do not flash.
    Ref<Renderer> renderer = GetComponent<Renderer>();
    Ref<Material> own = renderer->material();
    own->mainTexture = texture;
}

void blink::Register(Registry& r) {
    r.Type<blink>("blink").Field("a", &blink::a).Field("b", &blink::b).Field("c", &blink::c);
}

}  // namespace furrow
