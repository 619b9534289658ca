/*
 * Keeps one quit panel alive across scenes and carries out its buttons. The first copy created
 * claims Instance, and a later one destroys its own object. Showing and hiding only switch
 * quitgameObj, not the object that holds this component, while rating and more games are passed on
 * to TavmoSdk.
 */
#include "game/promo/QuitGameNormal.hpp"

#include "game/promo/TavmoSdk.hpp"

namespace furrow {

void QuitGameNormal::OnCreate() {
    if (Instance && Instance.get() != this) {
        Object::Destroy(sceneObject());
        return;
    }
    Instance = this;
    Object::KeepAcrossScenes(sceneObject());
}

void QuitGameNormal::OnStart() {
    // A copy on its way out must not take the place of the kept panel.
    if (sceneObject()->destroying()) return;
    Instance = this;
}

void QuitGameNormal::ShowUI() { quitgameObj->SetActive(true); }
void QuitGameNormal::UnShowUI() { quitgameObj->SetActive(false); }
// Without a TavmoSdk instance the press does nothing; the same holds for MoreGame.
void QuitGameNormal::RateApp() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->RateApp();
}
void QuitGameNormal::MoreGame() {
    if (Ref<TavmoSdk> sdk = TavmoSdk::Instance) sdk->OpenMoreGame();
}
void QuitGameNormal::QuitGame() { App::Quit(); }

void QuitGameNormal::Register(Registry& r) {
    r.Type<QuitGameNormal>("QuitGameNormal")
        .Field("quitgameObj", &QuitGameNormal::quitgameObj)
        .Method("ShowUI", &QuitGameNormal::ShowUI)
        .Method("UnShowUI", &QuitGameNormal::UnShowUI)
        .Method("RateApp", &QuitGameNormal::RateApp)
        .Method("MoreGame", &QuitGameNormal::MoreGame)
        .Method("QuitGame", &QuitGameNormal::QuitGame);
}

}  // namespace furrow
