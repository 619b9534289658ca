/*
 * Reads the saved tractor colour at creation and sets the texture of the shared material and the
 * static body number from it. LevelVehicleHooks::OnVehicleStart later passes that number to
 * ShowBody, so this has to run first.
 */
#include "game/level/vehicles/tractorSelection.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

namespace {
bool TractorIs(std::string_view colour) { return KeyStore::GetText(SavedState::Key::tractor) == colour; }
}  // namespace

// A colour that matches no branch leaves the material and witchCar untouched, so a number from an
// earlier scene stays in force.
void tractorSelection::OnCreate() {
    // Two textures and three bodies serve four colours; the key is read afresh for each test.
    if (TractorIs(SavedState::Value::red)) {
        tractorMaterial->mainTexture = redtractor;
        witchCar = 1;
    } else if (TractorIs(SavedState::Value::green)) {
        tractorMaterial->mainTexture = greentractor;
        witchCar = 1;
    } else if (TractorIs(SavedState::Value::orange)) {
        tractorMaterial->mainTexture = redtractor;
        witchCar = 3;
    } else if (TractorIs(SavedState::Value::blue)) {
        tractorMaterial->mainTexture = greentractor;
        witchCar = 2;
    }
}

void tractorSelection::Register(Registry& r) {
    r.Type<tractorSelection>("tractorSelection")
        .Field("tractorMaterial", &tractorSelection::tractorMaterial)
        .Field("redtractor", &tractorSelection::redtractor)
        .Field("greentractor", &tractorSelection::greentractor);
}

}  // namespace furrow
