/*
 * Forwards game code's static calls to the current engine, so an engine must exist before any of
 * them is made. The load calls only place a request; the two queries read the active scene and the
 * build list directly.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Engine.hpp"

namespace furrow {

void SceneManager::LoadScene(std::string_view name) { Engine::Current()->RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current()->RequestLoad(buildIndex); }
AsyncOperation* SceneManager::LoadSceneAsync(int buildIndex) { return Engine::Current()->RequestLoadAsync(buildIndex); }
AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name) { return Engine::Current()->RequestLoadAsync(name); }

SceneInfo SceneManager::GetActiveScene() {
    const Scene* s = Engine::Current()->activeScene();
    return SceneInfo{s->name, s->buildIndex};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current()->buildList().size()); }

}  // namespace furrow
