/*
 * Registers the UI component types in one call, after naming Sprite as an asset kind. Each class
 * lists its own fields and methods, so a new UI component needs an include and a line here.
 */
#include "engine/EngineTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/FillAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

void RegisterUiTypes(Registry& r) {
    Engine::RegisterAssetKind<Sprite>("Sprite");
    Text::Register(r);
    Image::Register(r);
    RawImage::Register(r);
    Slider::Register(r);
    Dropdown::Register(r);
    Button::Register(r);
    FillAnimation::Register(r);
}

}  // namespace furrow
