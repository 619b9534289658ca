#include "game/level/horse/horseAnimations.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "game/level/vehicles/VehicleAdditions.hpp"

namespace furrow {

namespace {

constexpr float kIdleBelow = 0.2f;  // km/h
constexpr float kTopSpeed = 30;     // km/h, forward and at rest
constexpr float kReverseSpeed = 8;  // km/h, never raised to it
constexpr float kTrotPitch = 0.8f;
constexpr float kWalkBackPitch = 0.6f;
constexpr float kGallopPitch = 1.0f;
constexpr float kVolumeBelowPitch = 0.4f;
constexpr float kGlideRate = 2;
constexpr float kFade = 0.2f;

// By gait: the horse's clip. Built once, so the per-frame writes make no strings.
const std::array<std::string, 4> kClips{"Idle02", "Trot", "Gallop", "WalkBack"};

}  // namespace

void horseAnimations::OnStart() { instance = this; }

void horseAnimations::OnFrame() {
    Ref<VehicleController> horse = VehicleAdditions::instance;
    const float kmh = horse->speed();
    const int gear = horse->currentGear;
    const int direction = horse->direction;
    // The first matching row wins; the reverse row comes before the gallop row.
    if (kmh < kIdleBelow) {
        Show(Gait::Idle);
        horse->maxSpeed = kTopSpeed;
        audioSource->mute = true;
    } else if ((gear == 0 || gear == 1) && direction == 1) {
        Show(Gait::Trot);
        horse->maxSpeed = kTopSpeed;
        audioSource->mute = false;
        PitchVal = kTrotPitch;
    } else if (direction == -1) {
        Show(Gait::WalkBack);
        if (horse->maxSpeed > kReverseSpeed) horse->maxSpeed = kReverseSpeed;
        audioSource->mute = false;
        PitchVal = kWalkBackPitch;
    } else if (gear >= 2) {
        Show(Gait::Gallop);
        horse->maxSpeed = kTopSpeed;
        audioSource->mute = false;
        PitchVal = kGallopPitch;
    }
    // Glides also while muted, so an unmuted sound starts from where it got to.
    const float t = kGlideRate * Time::Delta();
    audioSource->pitch = math::Lerp(audioSource->pitch, PitchVal, t);
    audioSource->SetVolume(math::Lerp(audioSource->volume(), PitchVal - kVolumeBelowPitch, t));
}

void horseAnimations::Show(Gait gait) {
    const auto g = static_cast<std::size_t>(gait);
    horseAnims->CrossFade(kClips[g], kFade);
    riderAnim->SetBool(riderParams_[g], true);
    for (std::size_t i = 0; i < riderParams_.size(); ++i)
        if (i != g) riderAnim->SetBool(riderParams_[i], false);
}

void horseAnimations::horseCartActive() { horseCart->SetActive(true); }

void horseAnimations::horseCartDeactive() { horseCart->SetActive(false); }

void horseAnimations::Register(Registry& r) {
    r.Type<horseAnimations>("horseAnimations")
        .Field("horseAnims", &horseAnimations::horseAnims)
        .Field("riderAnim", &horseAnimations::riderAnim)
        .Field("audioSource", &horseAnimations::audioSource)
        .Field("PitchVal", &horseAnimations::PitchVal)
        .Field("horseCart", &horseAnimations::horseCart)
        .Method("horseCartActive", &horseAnimations::horseCartActive)
        .Method("horseCartDeactive", &horseAnimations::horseCartDeactive);
}

}  // namespace furrow
