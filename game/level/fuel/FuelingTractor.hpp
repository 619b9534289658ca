#pragma once
#include "engine/core/Core.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/hud/ShownNumber.hpp"

namespace furrow {

class Registry;

// The fuel station of a task chain: the vehicle rolls in, the game stops at the buy dialog, and
// after the purchase a stay countdown and the fuelling bar run before the come-back panel sends
// the player to the finish trigger. Short of coins, a video pays 500 or the player gives up.
class FuelingTractor : public Component {
public:
    Ref<SceneObject> fuelTrigImg;  // its first child carries the countdown fill
    Ref<SceneObject> fuelingPanel;
    Ref<SceneObject> comeBackInstPanel;
    Ref<SceneObject> levelCompTrigger;
    Ref<SceneObject> forwardArros;
    Ref<SceneObject> reverseArrows;
    Ref<SceneObject> BuyFuel;
    Ref<SceneObject> noCashText;
    Ref<SceneObject> backnew;
    Ref<SceneObject> backOld;
    Ref<Image> fuelBar;
    Ref<Text> coinsText;
    Ref<BoxCollider> patrolTrig;
    Ref<SceneObject> NoCashWatchVideo;
    Ref<SceneObject> noCashNew;

    // Fuelling has begun at a station of this class. Outlives scene loads; every station clears
    // it when it starts, and the control screen before the first level.
    static inline bool fuelingStart = false;

    static constexpr int kFuelPrice = 2000;
    static constexpr int kVideoCoins = 500;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void BuyFuelFtn();
    void WatchToBuyFuel();
    void noCash();
    void CloseNoCash();
    void noCashDlg();
    void makeitFalse();
    void backnewBtnFtn();
    void gotitToComeBack();

    static void Register(Registry& r);

private:
    void stopTractor();
    void watchToB();
    // Runs a still pending hold at once, so that a dialog handler used in the half second before
    // it lifts the pause rather than being frozen by the pause that would follow.
    void HoldNow();

    float trigTime = 10;
    bool isTrigStay = false;
    ShownNumber shownCoins_{" "};
};

}  // namespace furrow
