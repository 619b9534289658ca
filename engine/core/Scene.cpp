/*
 * Moves ownership of root objects into and out of a scene.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace furrow {

// Defined here because destroying the roots needs the complete SceneObject type.
Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<SceneObject> go) {
    go->scene_ = this;
    roots_.push_back(std::move(go));
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](const auto& p) { return p.get() == go; });
    // Not a root of this scene: nothing changes.
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

}  // namespace furrow
