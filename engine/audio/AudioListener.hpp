#pragma once
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// The ear of the scene (a component on the camera) and the master volume behind it.
class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float v);

    static void Register(Registry& r);
};

}  // namespace furrow
