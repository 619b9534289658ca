/*
 * Compares the live text as well as the number before formatting, and uses shownOnce_ so that a
 * first value of 0, equal to the initial value_, is still written.
 */
#include "game/level/hud/ShownNumber.hpp"

#include "engine/ui/Text.hpp"

namespace furrow {

void ShownNumber::Show(Text& text, int value) {
    if (shownOnce_ && value == value_ && text.text == written_) return;
    written_.assign(prefix_);
    written_ += std::to_string(value);
    value_ = value;
    shownOnce_ = true;
    text.SetText(written_);
}

}  // namespace furrow
