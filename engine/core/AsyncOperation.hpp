#pragma once

namespace furrow {

// A scene load in progress: progress rises over frames to 0.9, then the scene activates
// (when allowed) and the operation is done.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
};

}  // namespace furrow
