#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Texture.hpp"

namespace furrow {

class Registry;

// A UI picture showing a texture as it is (store banners, catalogue icons).
class RawImage : public Component {
public:
    Ref<Texture> texture;
    Color color = Color::white();

    bool IsDrawn() const { return activeAndEnabled(); }

    static void Register(Registry& r);
};

}  // namespace furrow
