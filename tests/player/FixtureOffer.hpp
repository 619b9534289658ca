#pragma once
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Core.hpp"

namespace furrow {

// A rewarded-video offer against a stand-in ads surface: WatchVideo shows the video when one is ready; it
// ends 2 s later on the unscaled clock with the surface's next result, and a finished video pays `reward`.
class FixtureOffer : public Component {
public:
    // The stand-in surface the player's ads commands drive in these tests.
    struct Ads {
        bool ready = false;
        int result = 2;  // 0 failed, 1 skipped, 2 finished
    };
    static Ads& ads();

    int reward = 100;
    Ref<SceneObject> Rewarded;
    Ref<AudioSource> Coins;

    void WatchVideo();

    static void Register(Registry& r);

private:
    Routine Show();
};

}  // namespace furrow
