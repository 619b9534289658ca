/*
 * Reads the saved crop once at start and shows the matching one of two objects while hiding the
 * other.
 */
#include "game/level/dressing/wheatandcorn.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

void wheatandcorn::OnStart() {
    const std::string crop = KeyStore::GetText(SavedState::Key::crop);
    // Any other saved text matches neither branch and leaves both objects as the scene set them.
    if (crop == SavedState::Value::wheat) {
        wheatTex->SetActive(true);
        cornTex->SetActive(false);
    } else if (crop == SavedState::Value::corn) {
        wheatTex->SetActive(false);
        cornTex->SetActive(true);
    }
}

void wheatandcorn::Register(Registry& r) {
    r.Type<wheatandcorn>("wheatandcorn")
        .Field("wheatTex", &wheatandcorn::wheatTex)
        .Field("cornTex", &wheatandcorn::cornTex);
}

}  // namespace furrow
