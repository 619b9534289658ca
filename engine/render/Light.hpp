#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// A light source (headlights, lamps); game code switches it with the enabled flag.
class Light : public Component {
public:
    float intensity = 1;
    Color color = Color::white();

    bool IsLit() const { return activeAndEnabled() && intensity > 0; }

    static void Register(Registry& r);
};

}  // namespace furrow
