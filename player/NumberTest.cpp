/*
 * Decides whether a measured number satisfies one comparison, and writes that comparison back from
 * the number texts kept beside the values.
 */
#include "player/NumberTest.hpp"

#include <cmath>

namespace furrow {

bool NumberTest::Holds(double measured) const {
    switch (op) {
        case Op::Equal:
        case Op::Near:
            // The bound is inclusive. With value 5 and tolerance 1e-4, 5.00005 holds and 5.001
            // does not. A NaN measurement fails here and in the ordered cases too.
            return std::fabs(measured - value) <= tolerance;
        case Op::Greater:
            return measured > value;
        case Op::GreaterEqual:
            return measured >= value;
        case Op::Less:
            return measured < value;
        case Op::LessEqual:
            return measured <= value;
    }
    return false;
}

std::string NumberTest::Text() const {
    switch (op) {
        case Op::Equal:
            return "= " + valueText;
        case Op::Near:
            return "~= " + valueText + " within " + toleranceText;
        case Op::Greater:
            return "> " + valueText;
        case Op::GreaterEqual:
            return ">= " + valueText;
        case Op::Less:
            return "< " + valueText;
        case Op::LessEqual:
            return "<= " + valueText;
    }
    return valueText;
}

}  // namespace furrow
