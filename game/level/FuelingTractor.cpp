#include "game/level/FuelingTractor.hpp"

namespace furrow {

void FuelingTractor::Register(Registry& r) { r.Type<FuelingTractor>("FuelingTractor"); }

}  // namespace furrow
