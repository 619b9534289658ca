#pragma once
#include "engine/core/Core.hpp"
#include "engine/render/Texture.hpp"

namespace furrow {

class Registry;

// Flashes the main texture of its renderer's own material through a, b, c every 0.25 s of
// game time; the first 0.25 s keep the scene's texture.
class blink : public Component {
public:
    Ref<Texture> a;
    Ref<Texture> b;
    Ref<Texture> c;

    void OnStart() override;

    static void Register(Registry& r);

private:
    Routine Flash(float wait);
    void Show(const Ref<Texture>& texture);
};

}  // namespace furrow
