/*
 * Times how long the vehicle stays in the zone, then shows the fuelling panel, and completes the
 * level once the fuel bar is full. The trigger callbacks start and cancel the countdown, while
 * OnFrame runs it and takes the later steps. Once fuelingStart is set, Detect ignores the vehicle
 * until a station of this class starts again.
 */
#include "game/level/fuel/FuelingTractor1.hpp"

#include <string_view>

#include "engine/physics/Collider.hpp"
#include "game/level/hud/GamePlayUI.hpp"

namespace furrow {

namespace {

constexpr float kFullTrigTime = 10;
constexpr std::string_view kVehicleTag = "Player";

}  // namespace

void FuelingTractor1::OnStart() {
    trigTime = kFullTrigTime;
    isTrigStay = false;
    fuelingStart = false;
}

void FuelingTractor1::OnFrame() {
    if (isTrigStay) {
        trigTime -= Time::Delta();
        if (trigTime <= 0) {
            isTrigStay = false;
            fuelingStart = true;
            fuelTrigImg->SetActive(false);
            fuelingPanel->SetActive(true);
        }
    }
    // Whatever is shown: the scene keeps the bar below full until the panel fills it.
    if (fuelBar->fillAmount() >= 1) {
        fuelingPanel->SetActive(false);
        // Emptying the bar makes this test fail on the next frame, so one filling completes the
        // level once.
        fuelBar->SetFillAmount(0);
        GamePlayUI::instance->LevelCompleteFtn();
    }
    if (fuelTrigImg->activeSelf()) {
        Ref<Image> fill = fuelTrigImg->GetComponent<Image>();
        // Falls from 1 to 0: with 2.5 s left the fill is 0.25.
        fill->SetFillAmount(trigTime / kFullTrigTime);
    }
}

void FuelingTractor1::Detect(Collider& other) {
    if (!other.CompareTag(kVehicleTag) || isTrigStay || fuelingStart) return;
    isTrigStay = true;
    fuelTrigImg->SetActive(true);
}

void FuelingTractor1::OnTriggerEnter(Collider& other) { Detect(other); }

void FuelingTractor1::OnTriggerStay(Collider& other) { Detect(other); }

void FuelingTractor1::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(kVehicleTag) || !isTrigStay) return;
    isTrigStay = false;
    // The stay must be unbroken: leaving after 6 s means another full 10 s on return.
    trigTime = kFullTrigTime;
    fuelTrigImg->SetActive(false);
}

void FuelingTractor1::Register(Registry& r) {
    r.Type<FuelingTractor1>("FuelingTractor1")
        .Field("fuelTrigImg", &FuelingTractor1::fuelTrigImg)
        .Field("fuelingPanel", &FuelingTractor1::fuelingPanel)
        .Field("fuelBar", &FuelingTractor1::fuelBar);
}

}  // namespace furrow
