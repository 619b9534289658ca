#pragma once
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// A UI label. Drawn only while enabled on an active object.
class Text : public Component {
public:
    std::string text;
    Color color{0.19607843f, 0.19607843f, 0.19607843f, 1};
    int fontSize = 14;

    // Setting the text it already shows costs a comparison, nothing more.
    void SetText(const std::string& value) {
        if (text != value) text = value;
    }
    bool IsDrawn() const { return activeAndEnabled(); }

    static void Register(Registry& r);
};

}  // namespace furrow
