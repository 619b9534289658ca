#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The finish trigger. A vehicle driving in completes the level; in the harvester level it first
// sends the player to the loading scene until all the crop is loaded.
class LevelComplete : public Component {
public:
    bool allCropPicked = false;

    static inline Ref<LevelComplete> instance;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void callComplete();
    void LoadNextLevel();
    void LoadharvesterLevel();

    static void Register(Registry& r);
};

}  // namespace furrow
