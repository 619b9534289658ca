#pragma once
#include "engine/core/Asset.hpp"

namespace furrow {

// An image asset by name; headless, so it carries no pixels.
class Texture : public Asset {};

}  // namespace furrow
