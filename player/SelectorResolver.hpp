#pragma once
#include <string>

#include "player/Selector.hpp"

namespace furrow {

class Component;
class Engine;
class SceneObject;

// Finds the object a selector names in the loaded scenes (the active scene first, then the persistent one),
// in scene order. Inactive objects count; where several match, an active one comes first.
class SelectorResolver {
public:
    struct Result {
        SceneObject* object = nullptr;
        // The component named, for type:C and for a field that references a component.
        Component* component = nullptr;
        // Why nothing matched ("no object HUD/Pause", "no component of class Foo", ...).
        std::string missing;
    };

    static Result Resolve(const Engine& engine, const Selector& s);
};

}  // namespace furrow
