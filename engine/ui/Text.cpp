/*
 * Binds a label's text, colour, font size and setters to the names the registry knows them by.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void Text::Register(Registry& r) {
    r.Type<Text>("Text")
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize)
        .Method("SetText", &Text::SetText)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
