#pragma once
#include <string>

namespace furrow {

// Why a load failed.
struct AdError {
    static constexpr int kNoFill = 3;
    static constexpr int kInvalidRequest = 1;
    int code = 0;
    std::string message;
};

}  // namespace furrow
