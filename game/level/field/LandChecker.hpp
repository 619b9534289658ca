#pragma once
#include <string>
#include <string_view>

#include "engine/core/Core.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/hud/ShownNumber.hpp"

namespace furrow {

class Registry;

// Watches a field trigger: advances the job's progress once per physics step for each implement
// collider inside, lays worked patches, switches the working effects, ends the job at most once
// per scene, and sells seed in the horse-cart level.
class LandChecker : public Component {
public:
    Ref<SceneObject> ShowCult;
    Ref<SceneObject> comeBackInstPanel;
    Ref<SceneObject> DetachTrig;
    Ref<SceneObject> LandTrig;
    Ref<SceneObject> BuyFuel;
    Ref<SceneObject> noCashText;
    Ref<SceneObject> inappPanel;
    Ref<SceneObject> backnew;
    Ref<SceneObject> backOld;
    Ref<Text> coinsText;
    Ref<SceneObject> ProgressImg;
    Ref<SceneObject> NoCashWatchVideo;
    Ref<SceneObject> noCashNew;

    static inline float harvestCount = 0;
    // The job of this scene has ended; shared by every field of the scene.
    static inline bool goBackToGarage = false;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    void cultivateDelay();
    void instPanel();
    void comeBackGotItBtnFtn();
    void activeBuyDlg();
    void purSeedFtn();
    void WatchToPurSeed();
    void noCash();
    void CloseNoCash();
    void noCashDlg();
    void makeitFalse();
    void backnewBtnFtn();

    // "00" then "%": the nearest whole number (halves away from zero), at least two digits.
    static std::string FormatProgress(float percent);
    float progress() const { return cultLand; }

    static void Register(Registry& r);

private:
    struct Row;
    static const Row* FindRow(std::string_view tag);
    void Work(const Row& row);
    void EndJob(bool cart);
    void watchto();

    float cultLand = 0;
    Ref<SceneObject> tempBags;
    bool iscultivating = false;
    ShownNumber shownCoins_{" "};
};

}  // namespace furrow
