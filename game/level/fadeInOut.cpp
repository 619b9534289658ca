/*
 * Fades an overlay image and switches the master volume with it. FadeIn and FadeOut only choose a
 * direction and set the volume; Update then moves the alpha step by step.
 */
#include "game/level/fadeInOut.hpp"

#include "engine/audio/AudioListener.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {

void fadeInOut::Start() { instance = this; }

void fadeInOut::Update() {
    // No clamp: the last step lands just past the bound, which draws as fully clear or dark.
    if (fadein) {
        Color c = FadeImage->color;
        // Tested before the step: an alpha of 0.05 still passes and becomes -0.05, after which the
        // image is left alone.
        if (c.a >= 0) {
            c.a -= 0.1f;
            FadeImage->color = c;
            fadeColor = c;
        }
    } else if (fadeout) {
        Color c = FadeImage->color;
        if (c.a <= 1) {
            c.a += 0.1f;
            FadeImage->color = c;
            fadeColor = c;
        }
    }
}

void fadeInOut::FadeIn() {
    fadein = true;
    fadeout = false;
    // The volume returns only if the saved setting is on.
    if (PlayerPrefs::GetString(SavedState::Key::sounds) == SavedState::Value::soundOn) AudioListener::SetVolume(1);
}

void fadeInOut::FadeOut() {
    fadein = false;
    fadeout = true;
    AudioListener::SetVolume(0);
}

void fadeInOut::Register(Registry& r) {
    r.Type<fadeInOut>("fadeInOut")
        .Field("FadeImage", &fadeInOut::FadeImage)
        .Method("FadeIn", &fadeInOut::FadeIn)
        .Method("FadeOut", &fadeInOut::FadeOut);
}

}  // namespace furrow
