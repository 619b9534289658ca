#pragma once
#include <string>

namespace furrow {

// An object on the simulated Java side. Immutable once made, so any thread may read it.
struct JavaInstance {
    enum class Kind { Class, Activity, Context, Toast };
    Kind kind = Kind::Class;
    std::string className;
    // Context: the package name. Toast: its text.
    std::string text;
    int duration = 0;
};

}  // namespace furrow
