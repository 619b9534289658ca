/*
 * Registers the two animation components, Animation and Animator, with the registry it is given.
 */
#include "engine/EngineTypes.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

void RegisterAnimTypes(Registry& r) {
    Animation::Register(r);
    Animator::Register(r);
}

}  // namespace furrow
