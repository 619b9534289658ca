#pragma once
#include <string>

namespace furrow {

// A line the parser refused; printed as "SCRIPT:LINE: message".
struct ScriptError {
    int line = 0;
    std::string message;
};

}  // namespace furrow
