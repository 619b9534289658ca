#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Animator;
class Registry;
class Slider;

// The control screen: the control mode once more, then the chosen level scene loads
// asynchronously while the slider shows the progress.
class controlSelection : public Component {
public:
    Ref<Slider> progressSlider;
    Ref<SceneObject> steerTick;
    Ref<SceneObject> tiltTick;
    Ref<SceneObject> buttonsTick;
    Ref<SceneObject> loadingimg;
    std::vector<Ref<Animator>> uiAnims;

    void OnStart() override;
    void OnFrame() override;

    void SteeringBtnFtn();
    void TiltBtnFtn();
    void ButtonsBtnFtn();
    void nextBtnFtn();
    void BackBtnFtn();
    void controlSelect();
    void animsDelay();
    void loadLevel(int sceneIndex);

    static void Register(Registry& r);

private:
    Routine LoadAsync(int sceneIndex);

    std::string controlMode;
};

}  // namespace furrow
