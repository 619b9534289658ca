/*
 * Keeps one holder through instance: the first to start claims it, and a later one destroys
 * itself. The survivor checks the active scene every frame and destroys itself outside the two
 * allowed scenes.
 */
#include "game/level/combine/destroyChecker.hpp"

#include "engine/core/Scene.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {

namespace {
bool HarvesterLevelScene() {
    // Whole names; read each frame without copying the name.
    const Scene* scene = Engine::Current()->activeScene();
    // No active scene gives false, so OnFrame destroys the holder in that case too.
    return scene != nullptr &&
           (scene->name == SavedState::Marker::harvesterScene || scene->name == SavedState::Marker::loadWheatScene);
}
}  // namespace

void destroyChecker::OnStart() {
    if (instance) {
        Object::DestroyImmediate(sceneObject());
        // Leaves before the assignment below, so instance still refers to the first holder.
        return;
    }
    instance = this;
}

void destroyChecker::OnFrame() {
    if (!HarvesterLevelScene()) Object::DestroyImmediate(sceneObject());
}

void destroyChecker::noWheat() { sceneObject()->SetActive(false); }

void destroyChecker::Register(Registry& r) {
    r.Type<destroyChecker>("destroyChecker").Method("noWheat", &destroyChecker::noWheat);
}

}  // namespace furrow
