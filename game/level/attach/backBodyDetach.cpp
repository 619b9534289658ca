#include "game/level/attach/backBodyDetach.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

void backBodyDetach::OnEnable() { instance = this; }

void backBodyDetach::detachBody() {
    // The implement stays where it is and goes on under physics on its own.
    if (SavedState::NameHas(Scenes::Active().name, SavedState::Marker::water)) {
        fixJoint->connectedBody = nullptr;
    } else {
        joint->connectedBody = nullptr;
    }
}

void backBodyDetach::Register(Registry& r) {
    r.Type<backBodyDetach>("backBodyDetach")
        .Field("joint", &backBodyDetach::joint)
        .Field("fixJoint", &backBodyDetach::fixJoint)
        .Method("detachBody", &backBodyDetach::detachBody);
}

}  // namespace furrow
