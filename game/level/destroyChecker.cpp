/*
 * Lets a single object claim instance at Start and removes any that starts while it is held.
 * Update then ties the claimed object's life to the active scene, whose name must equal one of two
 * markers.
 */
#include "game/level/destroyChecker.hpp"

#include "engine/core/Scene.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {

namespace {
bool HarvesterLevelScene() {
    // Whole names; read each frame without copying the name.
    const Scene* scene = Engine::Current()->activeScene();
    // The null test comes first because the name is read through the pointer; without a scene the
    // result is false.
    return scene != nullptr &&
           (scene->name == SavedState::Marker::harvesterScene || scene->name == SavedState::Marker::loadWheatScene);
}
}  // namespace

void destroyChecker::Start() {
    if (instance) {
        Object::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
}

// The scene is polled, so the object goes on the first Update after a change to another scene.
void destroyChecker::Update() {
    if (!HarvesterLevelScene()) Object::DestroyImmediate(gameObject());
}

void destroyChecker::noWheat() { gameObject()->SetActive(false); }

void destroyChecker::Register(Registry& r) {
    r.Type<destroyChecker>("destroyChecker").Method("noWheat", &destroyChecker::noWheat);
}

}  // namespace furrow
