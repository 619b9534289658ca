/*
 * Hides village scenery that is far from the player. A repeating call finds the object tagged
 * Player, measures the distance from it to each referenced object's own position and switches that
 * object on or off.
 */
#include "game/level/dressing/villObjChecker.hpp"

namespace furrow {

namespace {
constexpr float kFirstCheck = 2;
constexpr float kCheckEvery = 5;
constexpr float kAnimalsRange = 200;
constexpr float kHousesRange = 250;
// The village tractor is culled like the animals; a scene may have none.
constexpr float kTractorRange = kAnimalsRange;

// The bound is inclusive: animals at exactly 200 units stay visible, at 200.5 they are hidden.
void ShowWithin(const Ref<SceneObject>& obj, Vector3 player, float range) {
    obj->SetActive(Vector3::Distance(obj->transform()->position(), player) <= range);
}
}  // namespace

void villObjChecker::OnStart() { CallEvery("Checker", kFirstCheck, kCheckEvery); }

void villObjChecker::Checker() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    // Without a player nothing is switched, so each object keeps its last state until a later
    // check.
    if (player == nullptr) return;
    const Vector3 at = player->transform()->position();
    ShowWithin(animals, at, kAnimalsRange);
    ShowWithin(house1, at, kHousesRange);
    ShowWithin(house2, at, kHousesRange);
    if (tractor) ShowWithin(tractor, at, kTractorRange);
}

void villObjChecker::Register(Registry& r) {
    r.Type<villObjChecker>("villObjChecker")
        .Field("animals", &villObjChecker::animals)
        .Field("house1", &villObjChecker::house1)
        .Field("house2", &villObjChecker::house2)
        .Field("tractor", &villObjChecker::tractor)
        .Method("Checker", &villObjChecker::Checker);
}

}  // namespace furrow
