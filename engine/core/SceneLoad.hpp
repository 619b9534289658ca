#pragma once

namespace furrow {

// A scene load in progress: progress rises over frames to 0.9, then the scene activates
// (when ready and allowed) and the load is done. A load superseded by a later one is done at once,
// its progress left where it stood, and its scene never activates.
class SceneLoad {
public:
    float progress = 0;
    bool done = false;
    bool activateWhenReady = true;
};

}  // namespace furrow
