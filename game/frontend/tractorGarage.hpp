#pragma once
#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "engine/core/Core.hpp"
#include "game/frontend/DeviceClock.hpp"

namespace furrow {

class Animator;
class Button;
class Registry;
class Text;

// The garage: the four tractor colours browsed one at a time, bought with coins and chosen;
// free coins for a video; on to the crop screen.
class tractorGarage : public Component {
public:
    static inline Ref<tractorGarage> instance;

    Ref<SceneObject> redTractor, greenTractor, blueTractor, orangeTractor;
    Ref<SceneObject> redGlow, GreenGlow, BlueGlow, OrangeGlow;
    Ref<SceneObject> greenLock, blueLock, orangeLock;
    Ref<SceneObject> noCashNew;
    Ref<SceneObject> videoDlg;
    Ref<SceneObject> novideoText;
    Ref<SceneObject> inappDlg;
    Ref<SceneObject> backBottom;
    Ref<Text> myCash;
    Ref<Button> btn;
    Ref<Text> time_free;
    Ref<Animator> ani;
    std::vector<Ref<Animator>> uiAnims;
    Ref<SceneObject> scrollview, redtick, greentick, bluetick, orangetick, freeGoldsVideoImg;

    void OnStart() override;
    void OnFrame() override;

    void RedTractorSelected();
    void greenTractorSelected();
    void BlueTractorSelected();
    void OrangeTractorSelected();
    void nextButton();
    void PreButton();
    void nextBtnFtn();
    void backBtnFtn();
    void freeGolds();
    void openInappsDlg();
    void closeInappsDlg();
    void watchVideoClose();
    void noCash();
    void CloseNoCash();
    void noVideoDlg();
    void makeitFalse();
    void redGreenTractor();
    void blueOrangeTractor();
    void PlayVideo();
    void onTractorUnlocked();
    void animsDelay();

    // The next free-coins time, saved under "nextBonusDate". Reading a missing value stamps
    // the current time first.
    static DeviceClock::TimePoint LastWatchTime();
    static void SetLastWatchTime(DeviceClock::TimePoint t);

    // Left without callers in the game: the free-coins offer never waits.
    std::chrono::seconds CalculateTime() const;
    bool CanWatchVideo() const { return true; }
    DeviceClock::TimePoint GetLastDateTime() const;
    static DeviceClock::TimePoint InitDateTime();
    static DeviceClock::TimePoint GetToday();

    static constexpr std::chrono::seconds kBonusWait{120};

    static void Register(Registry& r);

private:
    // The reward of the free-coins video; pays even if the garage was left meanwhile.
    static void AddGolds();
    void BuyOrChoose(int colour);
    void Choose(int colour);
    std::array<Ref<SceneObject>, 4> Glows() const;
    Ref<SceneObject> LockOf(int colour) const;

    int count = 1;
};

}  // namespace furrow
