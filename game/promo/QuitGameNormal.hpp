#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The persistent quit-confirmation panel: close it, quit, rate this app, more games. A later
// copy destroys its own object when it is created.
class QuitGameNormal : public Component {
public:
    // The kept panel; no lookup, so empty until a QuitGameNormal has been created.
    static inline Ref<QuitGameNormal> Instance;

    Ref<SceneObject> quitgameObj;

    void OnCreate() override;
    void OnStart() override;

    void ShowUI();
    void UnShowUI();
    void RateApp();
    void MoreGame();
    void QuitGame();

    static void Register(Registry& r);
};

}  // namespace furrow
