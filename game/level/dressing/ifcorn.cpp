/*
 * Schedules one delayed check of the saved crop and, for corn, switches off six control objects.
 */
#include "game/level/dressing/ifcorn.hpp"

#include "game/frontend/SavedState.hpp"

namespace furrow {

namespace {
// Overrides whatever switches these objects on during the first second; what comes on after close
// has run stays on.
constexpr float kCloseDelay = 1;
}  // namespace

void ifcorn::OnStart() { CallLater("close", kCloseDelay); }

void ifcorn::close() {
    // The crop is read when the delay ends, not at start; with another value the controls are left
    // alone.
    if (KeyStore::GetText(SavedState::Key::crop) != SavedState::Value::corn) return;
    EngineOnBtn->SetActive(false);
    EngineOffBtn->SetActive(false);
    up->SetActive(false);
    down->SetActive(false);
    cam->SetActive(false);
    changeControlBtn->SetActive(false);
}

void ifcorn::Register(Registry& r) {
    r.Type<ifcorn>("ifcorn")
        .Field("EngineOnBtn", &ifcorn::EngineOnBtn)
        .Field("EngineOffBtn", &ifcorn::EngineOffBtn)
        .Field("up", &ifcorn::up)
        .Field("down", &ifcorn::down)
        .Field("cam", &ifcorn::cam)
        .Field("changeControlBtn", &ifcorn::changeControlBtn)
        .Method("close", &ifcorn::close);
}

}  // namespace furrow
