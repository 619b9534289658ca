#pragma once
#include "engine/core/Asset.hpp"

namespace furrow {

// A UI picture asset by name.
class Sprite : public Asset {};

}  // namespace furrow
