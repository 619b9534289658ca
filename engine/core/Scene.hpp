#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.hpp"

namespace furrow {

class SceneObject;

// A loaded scene: its root objects in file order.
class Scene {
public:
    // A deque, so that unloading, which takes roots from the front, stays linear; pooled, so that
    // instantiated roots cost no heap once warm.
    using RootList = std::deque<std::unique_ptr<SceneObject>, PoolAllocator<std::unique_ptr<SceneObject>>>;

    std::string name;
    int buildIndex = -1;
    std::string path;
    bool persistent = false;

    const RootList& roots() const { return roots_; }
    void AddRoot(std::unique_ptr<SceneObject> go);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* go);
    ~Scene();

private:
    RootList roots_;
};

}  // namespace furrow
