#pragma once
#include <string>
#include <vector>

#include "player/Command.hpp"

namespace furrow {

// A parsed script: its name for messages (the path as given) and its commands in order.
struct Script {
    std::string name;
    std::vector<Command> commands;
};

}  // namespace furrow
