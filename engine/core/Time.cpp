#include "engine/core/Time.hpp"

#include "engine/core/Engine.hpp"

namespace furrow {

float Time::deltaTime() { return static_cast<float>(Engine::Current()->deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current()->unscaledDeltaTime()); }
float Time::time() { return static_cast<float>(Engine::Current()->time()); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current()->unscaledTime()); }
float Time::fixedDeltaTime() { return static_cast<float>(Engine::Current()->fixedDeltaTime()); }
float Time::timeScale() { return Engine::Current()->timeScale(); }
void Time::SetTimeScale(float s) { Engine::Current()->SetTimeScale(s); }
std::uint64_t Time::frameCount() { return Engine::Current()->frameCount(); }

}  // namespace furrow
