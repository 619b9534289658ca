#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The persistent click-sound player every button handler goes through. Needs an AudioSource
// on its own object.
class ButtonClick : public Component {
public:
    Ref<AudioClip> clickSound;
    // Debug switch: while on, every frame erases the whole saved state. OnStart turns it off.
    bool deletePrefs = false;

    static inline Ref<ButtonClick> instance;

    void OnStart() override;
    void OnFrame() override;

    void ClickSoundPlay();
    void musicVoume(float vol);

    // "Plays the click": the click player's one-shot when one exists, nothing otherwise.
    static void PlayClick();

    static void Register(Registry& r);
};

}  // namespace furrow
