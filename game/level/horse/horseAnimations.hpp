#pragma once
#include <array>

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On the horse: each frame turns the current vehicle's speed, gear and direction into the
// horse's gait, the rider's pose, the hoof sound and the horse's live speed limit.
class horseAnimations : public Component {
public:
    static inline Ref<horseAnimations> instance;

    Ref<Animation> horseAnims;
    Ref<Animator> riderAnim;
    Ref<AudioSource> audioSource;
    // Target pitch of the hoof sound; its target volume is 0.4 lower.
    float PitchVal = 0;
    Ref<SceneObject> horseCart;

    void OnStart() override;
    void OnFrame() override;

    static void Register(Registry& r);

private:
    enum class Gait { Idle, Trot, Gallop, WalkBack };

    // Cross-fades the horse to the gait's clip and sets the rider's parameter for it, the
    // others cleared after it.
    void Show(Gait gait);
    // For animation events of the scene.
    void horseCartActive();
    void horseCartDeactive();

    // By gait: the rider's bool parameter.
    std::array<Animator::ParamName, 4> riderParams_{Animator::ParamName("idleAnim"), Animator::ParamName("walkAnim"),
                                                     Animator::ParamName("gallopAnim"),
                                                     Animator::ParamName("walkBackAnim")};
};

}  // namespace furrow
