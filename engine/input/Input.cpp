/*
 * Answers input queries from the state held by the current Engine, which must exist when they are
 * called.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Engine.hpp"

namespace furrow {
namespace {
// The mask keeps the index within 0..511; codes 512 apart share an entry, so 539 lands on 27.
std::size_t Index(InputKey k) { return static_cast<std::size_t>(static_cast<int>(k)) & 511u; }
}  // namespace

bool Input::BackPressed() { return Engine::Current()->input().down[Index(InputKey::Back)]; }
bool Input::BackReleased() { return Engine::Current()->input().up[Index(InputKey::Back)]; }
bool Input::BackHeld() { return Engine::Current()->input().held[Index(InputKey::Back)]; }
bool Input::KeyHeld(InputKey key) { return Engine::Current()->input().held[Index(key)]; }
Vector3 Input::Tilt() {
    const auto& a = Engine::Current()->input().accel;
    return {a[0], a[1], a[2]};
}

}  // namespace furrow
