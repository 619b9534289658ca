#pragma once

namespace furrow {

// The master volume of the current engine: what every audio source's volume is multiplied by.
struct Audio {
    static float MasterVolume();
    static void SetMasterVolume(float v);
};

}  // namespace furrow
