#pragma once
#include <string>
#include <string_view>

namespace furrow {

class Text;

// A whole number a HUD text shows each frame, after a fixed prefix. Formatted again only when the
// number changes or something else has set the text since.
class ShownNumber {
public:
    explicit ShownNumber(std::string_view prefix = {}) : prefix_(prefix) {}

    void Show(Text& text, int value);

private:
    std::string prefix_;
    std::string written_;
    int value_ = 0;
    bool shownOnce_ = false;
};

}  // namespace furrow
