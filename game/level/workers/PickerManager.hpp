#pragma once
#include <string>

#include "engine/core/Core.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

class Registry;

// The farm workers of the corn picking level: hiring for coins or a rewarded video, the level
// time divided among the workers, and the picking progress as a percentage of that time.
class PickerManager : public Component {
public:
    Ref<SceneObject> picker1;
    Ref<SceneObject> picker2;
    Ref<SceneObject> picker3;
    Ref<SceneObject> picker4;
    Ref<SceneObject> pickerDlg;
    Ref<Text> myText;
    // Held for the scene's dialogs; no operation uses them.
    Ref<SceneObject> noVideoDlg;
    Ref<SceneObject> noCashDlg;
    Ref<SceneObject> watchvideoImg;
    Ref<Text> watchvideoText;

    static inline Ref<PickerManager> instance;

    static constexpr int pickerPrice = 1000;
    // Hires beyond the first, free worker: then all four work.
    static constexpr int maxHires = 3;

    void OnStart() override;
    void OnFrame() override;

    void purchasePicker();
    void watchVideo();
    void onRewardedVideoSuccess();
    void startPicker1();
    void startPicker2();
    void startPicker3();
    void startPicker4();

    // The progress display for the time left against its base: the nearest whole percent done,
    // at least two digits, then "%" ("00%" at the base, "37%" with 63 % left).
    static std::string ProgressText(float levelTime, float baseTime);

    static void Register(Registry& r);

private:
    void justDelay();
    void grantPicker4();
    static void StartWorking(const Ref<SceneObject>& picker);
    // Saved hires, a negative count read as none.
    static int Hires();

    float tempLevelTime = 0;
};

}  // namespace furrow
