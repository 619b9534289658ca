/*
 * Eases a stored angle toward rotationAngle, writes it to the transform each frame and derives the
 * shared isCultvtDown from what the transform reads back. moveCultvtr sets only the target and
 * flips the two buttons; the model itself moves in OnFrame.
 */
#include "game/level/attach/CultvtrMove.hpp"

#include "game/level/attach/detachChecker.hpp"

namespace furrow {

namespace {
// Angles that read back below this count as lowered.
constexpr float kDownBelow = 2;
// With a 0.02 s frame the share is 0.04, so 30 degrees on the way to 0 becomes 28.8.
constexpr float kEaseRate = 2;
}  // namespace

// Starts from the model's present angles, so X and Y are kept and easing begins without a jump.
void CultvtrMove::OnEnable() {
    cultvtr = transform()->localEulerAngles();
    cultvatorDownBtn->SetActive(true);
}

void CultvtrMove::OnFrame() {
    // Frame-rate dependent on purpose: a fixed share of the rest per frame.
    cultvtr.z = math::Lerp(cultvtr.z, rotationAngle, Time::Delta() * kEaseRate);
    transform()->SetLocalEulerAngles(cultvtr);
    // Angles read back in 0..360: 1.5 counts as lowered, while -1 reads as 359 and does not.
    isCultvtDown = transform()->localEulerZ() < kDownBelow;
    // Repeated each frame, so a button that moveCultvtr shows again is hidden on the next one.
    if (levelCompTrig->activeSelf()) {
        cultvatorDownBtn->SetActive(false);
        cultvatorUpBtn->SetActive(false);
    }
}

void CultvtrMove::moveCultvtr(float angle) {
    rotationAngle = angle;
    // The active button tells which way this press goes; the angle passed in is not examined.
    if (cultvatorDownBtn->activeSelf()) {
        cultvatorUpBtn->SetActive(true);
        cultvatorDownBtn->SetActive(false);
        if (detachChecker::instance && detachChecker::instance->isDetaching) detachChecker::instance->detachBtnActv();
    } else {
        cultvatorUpBtn->SetActive(false);
        cultvatorDownBtn->SetActive(true);
        isCultvtDown = false;
    }
}

void CultvtrMove::Register(Registry& r) {
    r.Type<CultvtrMove>("CultvtrMove")
        .Field("rotationAngle", &CultvtrMove::rotationAngle)
        .Field("cultvatorDownBtn", &CultvtrMove::cultvatorDownBtn)
        .Field("cultvatorUpBtn", &CultvtrMove::cultvatorUpBtn)
        .Field("levelCompTrig", &CultvtrMove::levelCompTrig)
        .Method("moveCultvtr", &CultvtrMove::moveCultvtr);
}

}  // namespace furrow
