#pragma once
#include "engine/core/Asset.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Texture.hpp"

namespace furrow {

// Surface settings shared by every renderer that uses it (until one asks for its own copy).
class Material : public Asset {
public:
    Ref<Texture> mainTexture;
    Color color = Color::white();
};

}  // namespace furrow
