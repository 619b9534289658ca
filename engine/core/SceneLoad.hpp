#pragma once

namespace furrow {

// A scene load in progress: progress rises over frames to 0.9, then the scene activates
// (when ready and allowed) and the load is done.
class SceneLoad {
public:
    float progress = 0;
    bool done = false;
    bool activateWhenReady = true;
};

}  // namespace furrow
