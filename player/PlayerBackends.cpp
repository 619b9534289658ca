#include "player/PlayerBackends.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "kit/ads/AdFormat.hpp"
#include "kit/ads/AdsSimulator.hpp"
#include "kit/ads/ShowResult.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow {

namespace {

// The default current vehicle: the enabled VehicleController on an active object that started last. Starts
// are seen after each frame, in scene order within a frame. The walk runs every frame, so it skips inactive
// subtrees and compares registered types rather than casting.
class VehicleTracker {
public:
    explicit VehicleTracker(Engine& engine)
        : engine_(engine), type_(Registry::Global().Find(std::type_index(typeid(VehicleController)))) {}

    void AfterFrame() {
        if (type_ == nullptr) return;
        for (Scene* s : {engine_.activeScene(), engine_.persistentScene()}) {
            if (s == nullptr) continue;
            for (const auto& root : s->roots()) Walk(*root);
        }
        std::erase_if(order_, [](const Ref<VehicleController>& r) { return !r; });
    }
    VehicleController* Current() const {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            if (VehicleController* v = it->get(); v != nullptr && v->activeAndEnabled()) return v;
        }
        return nullptr;
    }

private:
    void Walk(const SceneObject& go) {
        if (!go.activeSelf() || go.destroying()) return;
        for (const auto& c : go.components()) {
            if (c->typeInfo() != type_ || !c->enabled()) continue;
            auto* v = static_cast<VehicleController*>(c.get());
            if (!v->started()) continue;
            if (std::find(order_.begin(), order_.end(), Ref<VehicleController>(v)) == order_.end())
                order_.emplace_back(v);
        }
        for (const auto& ch : go.children()) Walk(*ch);
    }

    Engine& engine_;
    const TypeInfo* type_;
    std::vector<Ref<VehicleController>> order_;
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

PlayerBackends PlayerBackends::Defaults(Engine& engine) {
    PlayerBackends b;

    auto tracker = std::make_shared<VehicleTracker>(engine);
    auto hold = std::make_shared<VehicleHold>();
    b.afterFrame = [tracker] { tracker->AfterFrame(); };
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
