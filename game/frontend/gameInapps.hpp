#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Animator;
class Registry;

// The shop panel inside the shop dialogs: three bundles for the purchase service, a video
// button and a no-video note.
class gameInapps : public Component {
public:
    std::vector<Ref<Animator>> uiAnims;
    Ref<SceneObject> noVideoDlg;

    static inline Ref<gameInapps> instance;

    void OnStart() override;

    void buyBundleOne();
    void buyBundleTwo();
    void buyBundleThree();
    void watchVideoCash();
    void noVideoFtn();
    void grantingCash();
    void animsDelay();

    static void Register(Registry& r);

private:
    void makeitFalse();
    static void Buy(std::string_view product);
};

}  // namespace furrow
