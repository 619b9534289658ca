#pragma once
#include <string>

#include "engine/core/Core.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

class Registry;

// The level countdown, shown as minutes and seconds. Running out offers 60 more seconds for a
// rewarded video or fails the level; in the corn picking level it completes the level instead.
class LevelsTimer : public Component {
public:
    float levelTime = 0;
    Ref<Text> timeText;
    Ref<SceneObject> rewardedVideoDlg;
    Ref<SceneObject> noVideoDlg;

    static inline Ref<LevelsTimer> instance;

    void OnStart() override;
    void OnFrame() override;

    void timeReward();
    void GrantTimeReward();
    void rewardedVideoClose();
    void noVideoDlgFtn();
    void levelCompCornPick();
    void makeItFalse();

    // Minutes and two-digit seconds of the time rounded to whole seconds: 125.3 gives "2:05",
    // 9.6 "0:10", 59.7 "1:00".
    static std::string FormatTime(float seconds);

    static void Register(Registry& r);

private:
    bool once = false;
    bool isCornPicked = false;
    double shownSeconds_ = -1;
    std::string shownText_;
};

}  // namespace furrow
