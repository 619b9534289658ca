#include "game/level/combine/harvesterChecker.hpp"

#include <string_view>

#include "engine/physics/Collider.hpp"
#include "game/level/combine/H_headMove.hpp"
#include "game/level/field/LandChecker.hpp"

namespace furrow {

namespace {
// The combine's cutting collider.
constexpr std::string_view kCutterTag = "harvester";
constexpr float kAllHarvested = 100;
}  // namespace

void harvesterChecker::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kCutterTag) || !H_headMove::isharvestDown) return;
    // Past the last patch nothing counts and the patch stays where it is.
    if (LandChecker::harvestCount >= kAllHarvested) return;
    LandChecker::harvestCount += 1;
    if (LandChecker::harvestCount == kAllHarvested) CallUpwards("noWheat");
    sceneObject()->SetActive(false);
}

void harvesterChecker::Register(Registry& r) { r.Type<harvesterChecker>("harvesterChecker"); }

}  // namespace furrow
