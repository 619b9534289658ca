/*
 * Chooses at start whether the crop objects are dressed now or later. Outside a harvester scene,
 * or with wheat saved, cropObjsSel runs at once; with corn in a harvester scene only instance is
 * set, and a later caller has to run cropObjsSel.
 */
#include "game/level/dressing/CropManager.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

namespace {
void ShowAll(const std::vector<Ref<SceneObject>>& objs, bool on) {
    for (const Ref<SceneObject>& o : objs) o->SetActive(on);
}
}  // namespace

void CropManager::OnStart() {
    const std::string crop = KeyStore::GetText(SavedState::Key::crop);
    if (!SavedState::NameHas(Scenes::Active().name, SavedState::Marker::harvester)) {
        cropObjsSel();
    } else if (crop == SavedState::Value::corn) {
        instance = this;
    } else if (crop == SavedState::Value::wheat) {
        cropObjsSel();
    }
}

// Reads the saved crop afresh, so a delayed call uses the value of that moment. A value other than
// wheat or corn leaves both lists as they are.
void CropManager::cropObjsSel() {
    const std::string crop = KeyStore::GetText(SavedState::Key::crop);
    if (crop == SavedState::Value::wheat) {
        ShowAll(cornObjs, false);
        ShowAll(wheatObjs, true);
    } else if (crop == SavedState::Value::corn) {
        ShowAll(cornObjs, true);
        ShowAll(wheatObjs, false);
    }
}

void CropManager::Register(Registry& r) {
    r.Type<CropManager>("CropManager")
        .Field("cornObjs", &CropManager::cornObjs)
        .Field("wheatObjs", &CropManager::wheatObjs)
        .Method("cropObjsSel", &CropManager::cropObjsSel);
}

}  // namespace furrow
