#include "game/level/combine/H_headMove.hpp"

namespace furrow {

namespace {
constexpr float kEaseRate = 2;
// Read-back angles strictly between these count as lowered; the raised header rests near 0.
constexpr float kDownAbove = 13;
constexpr float kDownBelow = 349;
}  // namespace

void H_headMove::OnEnable() {
    harvestHead = transform()->localEulerAngles();
    harvestDownBtn->SetActive(true);
}

void H_headMove::OnStart() {
    instance = this;
    harvestUpBtn->SetActive(false);
    harvestDownBtn->SetActive(false);
}

void H_headMove::OnFrame() {
    // Frame-rate dependent on purpose: a fixed share of the rest per frame.
    harvestHead.y = math::Lerp(harvestHead.y, rotationAngle, Time::Delta() * kEaseRate);
    // The header mostly rests: its rotation and read-back angle are made again only when the
    // angles (to the bit) change.
    if (!madeValid_ || !math::SameBits(madeFrom_, harvestHead)) {
        madeFrom_ = harvestHead;
        madeRotation_ = Quaternion::Euler(harvestHead);
        // The engine reads the angle back in 0..360, so a header turned below 0 reads near 360.
        madeY_ = madeRotation_.eulerY();
        madeValid_ = true;
    }
    transform()->localRotation = madeRotation_;
    isharvestDown = madeY_ > kDownAbove && madeY_ < kDownBelow;
}

void H_headMove::moveReeler(float angle) {
    rotationAngle = angle;
    if (harvestDownBtn->activeSelf()) {
        harvestUpBtn->SetActive(true);
        harvestDownBtn->SetActive(false);
    } else {
        harvestUpBtn->SetActive(false);
        harvestDownBtn->SetActive(true);
        isharvestDown = false;
    }
}

void H_headMove::Register(Registry& r) {
    r.Type<H_headMove>("H_headMove")
        .Field("rotationAngle", &H_headMove::rotationAngle)
        .Field("harvestDownBtn", &H_headMove::harvestDownBtn)
        .Field("harvestUpBtn", &H_headMove::harvestUpBtn)
        .Method("moveReeler", &H_headMove::moveReeler);
}

}  // namespace furrow
