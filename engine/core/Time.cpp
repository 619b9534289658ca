/*
 * Reads and sets the clocks of whichever engine is current at the moment of the call, keeping no
 * state here. Values in seconds are narrowed to float on the way out, and an engine must already
 * be current.
 */
#include "engine/core/Time.hpp"

#include "engine/core/Engine.hpp"

namespace furrow {

float Time::Delta() { return static_cast<float>(Engine::Current()->frameDelta()); }
float Time::UnscaledDelta() { return static_cast<float>(Engine::Current()->unscaledFrameDelta()); }
float Time::Now() { return static_cast<float>(Engine::Current()->now()); }
float Time::UnscaledNow() { return static_cast<float>(Engine::Current()->unscaledNow()); }
float Time::StepDelta() { return static_cast<float>(Engine::Current()->stepDelta()); }
float Time::Scale() { return Engine::Current()->timeScale(); }
void Time::SetScale(float s) { Engine::Current()->SetScale(s); }
std::uint64_t Time::Frame() { return Engine::Current()->frame(); }

}  // namespace furrow
