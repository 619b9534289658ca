/*
 * Passes scene requests from game code to the current engine, which must exist. Loading is only
 * asked for here, while the active scene's name and index and the build count are read at once.
 */
#include "engine/core/Scenes.hpp"

#include "engine/core/Engine.hpp"

namespace furrow {

void Scenes::Load(std::string_view name) { Engine::Current()->RequestLoad(name); }
void Scenes::Load(int buildIndex) { Engine::Current()->RequestLoad(buildIndex); }
SceneLoad* Scenes::LoadAsync(int buildIndex) { return Engine::Current()->RequestLoadAsync(buildIndex); }
SceneLoad* Scenes::LoadAsync(std::string_view name) { return Engine::Current()->RequestLoadAsync(name); }

SceneInfo Scenes::Active() {
    const Scene* s = Engine::Current()->activeScene();
    return SceneInfo{s->name, s->buildIndex};
}

int Scenes::Count() { return static_cast<int>(Engine::Current()->buildList().size()); }

}  // namespace furrow
