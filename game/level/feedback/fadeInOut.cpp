/*
 * Drives the overlay's alpha and the master volume from two flags. FadeIn and FadeOut set the
 * flags, and OnFrame does the stepping, reaching the image through the shared direction.
 */
#include "game/level/feedback/fadeInOut.hpp"

#include "engine/audio/Audio.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {

void fadeInOut::OnStart() { instance = this; }

void fadeInOut::OnFrame() {
    // No clamp: the last step lands just past the bound, which draws as fully clear or dark.
    if (fadein) {
        Color c = FadeImage->color;
        if (c.a >= 0) {
            c.a -= 0.1f;
            FadeImage->color = c;
            fadeColor = c;
        }
    } else if (fadeout) {
        Color c = FadeImage->color;
        // Tested before the step: 0.95 still passes and becomes 1.05, then the writes stop.
        if (c.a <= 1) {
            c.a += 0.1f;
            FadeImage->color = c;
            fadeColor = c;
        }
    }
}

void fadeInOut::FadeIn() {
    // The flags exclude each other, so a call during the opposite fade reverses it from the
    // current alpha.
    fadein = true;
    fadeout = false;
    if (KeyStore::GetText(SavedState::Key::sounds) == SavedState::Value::soundOn) Audio::SetMasterVolume(1);
}

void fadeInOut::FadeOut() {
    fadein = false;
    fadeout = true;
    Audio::SetMasterVolume(0);
}

void fadeInOut::Register(Registry& r) {
    r.Type<fadeInOut>("fadeInOut")
        .Field("FadeImage", &fadeInOut::FadeImage)
        .Method("FadeIn", &fadeInOut::FadeIn)
        .Method("FadeOut", &fadeInOut::FadeOut);
}

}  // namespace furrow
