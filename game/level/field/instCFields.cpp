#include "game/level/field/instCFields.hpp"

namespace furrow {

void instCFields::OnStart() { instance = this; }

void instCFields::intsCFieldsFTn() {
    // No parent: the patch stays where it was laid.
    SceneObject::Instantiate(&*CFields, transform()->position(), transform()->rotation());
}

void instCFields::Register(Registry& r) {
    r.Type<instCFields>("instCFields")
        .Field("CFields", &instCFields::CFields)
        .Method("intsCFieldsFTn", &instCFields::intsCFieldsFTn);
}

}  // namespace furrow
