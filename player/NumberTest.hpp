#pragma once
#include <string>

namespace furrow {

// A comparison of a measured number with the script's: "= X" (within 1e-4), "~= X within D", "> X",
// ">= X", "< X", "<= X".
struct NumberTest {
    enum class Op { Equal, Near, Greater, GreaterEqual, Less, LessEqual };
    static constexpr double kDefaultTolerance = 1e-4;

    Op op = Op::Equal;
    double value = 0;
    double tolerance = kDefaultTolerance;
    // The number as written, to echo it unchanged.
    std::string valueText;
    std::string toleranceText;

    bool Holds(double measured) const;
    // "= 5", "~= 0.5 within 0.01".
    std::string Text() const;
};

}  // namespace furrow
