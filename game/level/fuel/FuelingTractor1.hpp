#pragma once
#include "engine/core/Core.hpp"
#include "engine/ui/Image.hpp"

namespace furrow {

class Registry;

// The reduced fuel station: standing 10 s in the zone opens the fuelling panel, and a full
// fuelling bar completes the level. No purchase, pause or freeze.
class FuelingTractor1 : public Component {
public:
    Ref<SceneObject> fuelTrigImg;  // its own image carries the countdown fill
    Ref<SceneObject> fuelingPanel;
    Ref<Image> fuelBar;

    // A flag of its own, apart from FuelingTractor's; cleared when a station of this class starts.
    static inline bool fuelingStart = false;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Register(Registry& r);

private:
    // Once per physics step in the zone; the entry step counts as one.
    void Detect(Collider& other);

    float trigTime = 10;
    bool isTrigStay = false;
};

}  // namespace furrow
