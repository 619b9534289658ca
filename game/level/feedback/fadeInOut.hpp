#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Core.hpp"
#include "engine/ui/Image.hpp"

namespace furrow {

class Registry;

// The level's full-screen fade. Steps the overlay's alpha by 0.1 per frame (frames, not time,
// so it also runs while the game is paused) and mutes the game while dark.
class fadeInOut : public Component {
public:
    Ref<Image> FadeImage;

    static inline Ref<fadeInOut> instance;

    void OnStart() override;
    void OnFrame() override;

    void FadeIn();
    void FadeOut();

    bool fadingIn() const { return fadein; }
    bool fadingOut() const { return fadeout; }

    static void Register(Registry& r);

private:
    bool fadein = false;
    bool fadeout = false;
    Color fadeColor;
};

}  // namespace furrow
