#include "player/PlayerBackends.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "kit/ads/AdFormat.hpp"
#include "kit/ads/AdsSimulator.hpp"
#include "kit/ads/ShowResult.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow {

namespace {

// The default current vehicle: the enabled VehicleController on an active object that started last. The kit
// tells of each start as it happens, so nothing searches the scenes.
class VehicleTracker {
public:
    VehicleTracker()
        : listening_(VehicleController::ListenToStarts([this](VehicleController& v) {
              std::erase_if(order_, [&v](const Ref<VehicleController>& r) { return !r || r.get() == &v; });
              order_.emplace_back(&v);
          })) {}
    ~VehicleTracker() { VehicleController::StopListening(listening_); }
    VehicleTracker(const VehicleTracker&) = delete;
    VehicleTracker& operator=(const VehicleTracker&) = delete;

    VehicleController* Current() const {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            if (VehicleController* v = it->get(); v != nullptr && v->activeAndEnabled()) return v;
        }
        return nullptr;
    }

private:
    std::vector<Ref<VehicleController>> order_;
    int listening_;
};

// While a driving command holds a vehicle, its own controls are off so that the mobile controls or the
// keyboard do not overwrite the command's inputs; releasing gives them back as they were.
class VehicleHold {
public:
    void Take(VehicleController& v) {
        if (held_.get() == &v) return;
        Release();
        held_ = &v;
        hadControl_ = v.canControl;
        v.canControl = false;
    }
    void Release() {
        if (VehicleController* v = held_.get()) v->canControl = hadControl_;
        held_.reset();
    }

private:
    Ref<VehicleController> held_;
    bool hadControl_ = true;
};

}  // namespace

PlayerBackends PlayerBackends::Defaults(Engine& /*engine*/) {
    PlayerBackends b;

    auto tracker = std::make_shared<VehicleTracker>();
    auto hold = std::make_shared<VehicleHold>();
    b.currentVehicle = [tracker]() -> Component* { return tracker->Current(); };
    b.vehicleSpeed = [](Component& v) { return static_cast<VehicleController&>(v).speed(); };
    b.setVehicleInputs = [hold](Component& c, const DriveInputs& in) {
        auto& v = static_cast<VehicleController&>(c);
        hold->Take(v);
        v.throttle = in.throttle;
        v.brake = in.brake;
        v.steer = in.steer;
    };
    b.releaseVehicle = [hold](Component&) { hold->Release(); };

    b.setVideoReady = [](bool ready) { AdsSimulator::SetVideoAdsReady(ready); };
    b.setVideoResult = [](int result) { AdsSimulator::SetVideoAdsResult(static_cast<ShowResult>(result)); };
    b.setPluginVideoFill = [](bool fill) { AdsSimulator::SetFill(AdFormat::RewardedVideo, fill); };
    b.setPluginVideoWatch = [](bool watch) {
        AdsSimulator::SetRewardedEnding(watch ? AdEnding::Watched : AdEnding::ClosedEarly);
    };
    b.setInterstitialFill = [](bool fill) { AdsSimulator::SetFill(AdFormat::Interstitial, fill); };

    b.sendNative = [](const std::string& object, const std::string& method,
                      const std::optional<std::string>& arg) {
        AndroidBridge::SendNativeMessage(object, method, arg.value_or(""));
    };
    return b;
}

}  // namespace furrow
