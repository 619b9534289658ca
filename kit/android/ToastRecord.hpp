#pragma once
#include <string>

namespace furrow {

// A toast that was shown: its text and Android duration (0 short, 1 long).
struct ToastRecord {
    std::string text;
    int duration = 0;
    bool operator==(const ToastRecord&) const = default;
};

}  // namespace furrow
