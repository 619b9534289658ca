#include "game/promo/PanelMask.hpp"

namespace furrow {

// The panels' own flags, not their visibility through their parents.
void PanelMask::OnFrame() {
    mask->SetActive(popad->activeSelf() || moreGame->activeSelf() || quitGame->activeSelf());
}

void PanelMask::Register(Registry& r) {
    r.Type<PanelMask>("PanelMask")
        .Field("popad", &PanelMask::popad)
        .Field("moreGame", &PanelMask::moreGame)
        .Field("quitGame", &PanelMask::quitGame)
        .Field("mask", &PanelMask::mask);
}

}  // namespace furrow
