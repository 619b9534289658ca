#pragma once
#include <string>

#include "engine/core/Core.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

// A level HUD in miniature: a pause button and panel, the back key, cash, tilt and a native-message receiver.
class FixtureHud : public Component {
public:
    Ref<SceneObject> PausePanel;
    Ref<Text> Cash;
    Ref<Text> TiltLabel;
    Ref<Dropdown> Quality;
    Ref<SceneObject> Missing;  // left empty by the scene: BreakFtn dereferences it

    void OnStart() override;
    void OnFrame() override;

    void PauseFtn();
    void ResumeFtn();
    void BreakFtn();
    void AddCash(int amount);
    void OnNativeMessage(const std::string& text);
    void Toast(const std::string& text);
    void OpenUrl(const std::string& url);
    void Mute();
    void QuitFtn();

    static void Register(Registry& r);
};

}  // namespace furrow
