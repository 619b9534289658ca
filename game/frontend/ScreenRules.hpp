#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Core.hpp"

namespace furrow {

class Text;

// The rules the garage, the crop screen and the level screen share, written once; the other
// menu screens use the back-key test too.
class ScreenRules {
public:
    // Start of a screen: the game runs at normal speed again (a level may have been left while
    // paused), and later in the start step "animsDelay" is scheduled 0.3 s ahead.
    static void NormalSpeed();
    static void ScheduleAnims(Component& screen);

    // The Android back key was released this frame.
    static bool BackReleased();

    // Adds coins to the balance; the sum stops at the largest balance rather than wrapping.
    static void PayCoins(int amount);

    // The coin balance as plain decimal digits.
    static void ShowCash(Text& myCash);

    // The shop dialog of the garage and the crop screen; both click.
    static void OpenShop(SceneObject& inappDlg, SceneObject& backBottom);
    static void CloseShop(SceneObject& inappDlg, SceneObject& backBottom);

    // Shows a short note and hides it 2 s later through the screen's "makeitFalse".
    static void ShowNote(Component& screen, SceneObject& note);

    // An unlock flag reads "true" (a flag never set reads empty).
    static bool FlagSet(std::string_view key);

    // A choice shown by glows: the chosen glow shown, every other hidden, in table order.
    static void ShowOnlyGlow(std::span<const Ref<SceneObject>> glows, std::size_t chosen);

    // The control-mode ticks of the main menu's settings and of the control screen.
    struct ControlTicks {
        const Ref<SceneObject>& steer;
        const Ref<SceneObject>& tilt;
        const Ref<SceneObject>& buttons;
    };
    // Reads "ControlMode" with the default "Tilt" (writing "Tilt" back), shows its tick (none for
    // an unknown mode) and returns it.
    static std::string ReadControlMode(const ControlTicks& ticks);
    // A mode button: saved, its tick shown, the click.
    static void ChooseControlMode(std::string_view mode, const ControlTicks& ticks);

    // Makes the button on an object usable or not.
    static void SetUsable(const Ref<SceneObject>& holder, bool usable);

    // A dialog or panel counts as open when its own flag is set.
    static bool IsOpen(const Ref<SceneObject>& dlg) { return dlg->activeSelf(); }
};

}  // namespace furrow
