#include "game/promo/RateMoreGame.hpp"

#include "game/promo/MoreGames.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow {

// On the press, not the release: a scene whose screen handles the release reacts twice.
void RateMoreGame::OnFrame() {
    if (Input::BackPressed()) OnQuit();
}

void RateMoreGame::OnQuit() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->OnQuitGame();
}

void RateMoreGame::RateUs() {
    if (TavmoSdk::Instance) MoreGames::RateCurApp();
}

void RateMoreGame::OpenMoreGame() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->OpenMoreGame();
}

void RateMoreGame::Register(Registry& r) {
    r.Type<RateMoreGame>("RateMoreGame")
        .Method("OnQuit", &RateMoreGame::OnQuit)
        .Method("RateUs", &RateMoreGame::RateUs)
        .Method("OpenMoreGame", &RateMoreGame::OpenMoreGame);
}

}  // namespace furrow
