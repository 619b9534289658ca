#pragma once
#include "engine/core/Asset.hpp"

namespace furrow {

// A sound by name; headless, so only its length matters (for isPlaying).
class AudioClip : public Asset {
public:
    float length = 1;  // seconds
};

}  // namespace furrow
