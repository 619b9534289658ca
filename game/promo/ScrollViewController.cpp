/*
 * Cycles the promotion strip through three pages on a ten-second clock by moving content along x
 * and turning one dot black. Each frame adds the elapsed time, runs the steps whose time has come
 * and writes the resulting distance to content. The page number also goes to the static
 * UISdkInterstitial::_index.
 */
#include "game/promo/ScrollViewController.hpp"

#include "engine/core/MathFunctions.hpp"
#include "game/promo/UISdkInterstitial.hpp"

namespace furrow {

namespace {
constexpr float kPageWidth = UISdkInterstitial::kPageWidth;
constexpr float kFirstThreshold = 1;
constexpr float kSecondThreshold = 5;
constexpr float kWrapTime = 10;
constexpr float kSmoothTime = 0.3f;
}  // namespace

void ScrollViewController::OnStart() {
    distance = kPageWidth;
    contentVec = Vector3(distance, 0, 0);
    content->localPosition = contentVec;
    UISdkInterstitial::_index = 0;
    ColourDots(0);
}

void ScrollViewController::OnFrame() {
    const float dt = Time::Delta();
    time += dt;
    if (time > kFirstThreshold && distance >= 0) {
        distance = math::SmoothDamp(distance, 0, bounceFri, kSmoothTime, dt);
        ColourDots(1);
        UISdkInterstitial::_index = 1;
    }
    // Just after 5 s the step above may still run in the same frame; this one comes later, so its
    // dot and index win. Once distance is below 0, the step above stays off until the wrap.
    if (time > kSecondThreshold && time < kWrapTime) {
        distance = math::SmoothDamp(distance, -kPageWidth, bounceFri, kSmoothTime, dt);
        ColourDots(2);
        UISdkInterstitial::_index = 2;
    }
    // The wrap jumps without easing: distance returns to kPageWidth, which also lets the first
    // step run again 1 s later.
    if (time > kWrapTime) {
        distance = kPageWidth;
        ColourDots(0);
        time = 0;
        UISdkInterstitial::_index = 0;
    }
    contentVec = Vector3(distance, 0, 0);
    content->localPosition = contentVec;
}

void ScrollViewController::ColourDots(int page) {
    dot1->color = page == 0 ? Color::black() : Color::white();
    dot2->color = page == 1 ? Color::black() : Color::white();
    dot3->color = page == 2 ? Color::black() : Color::white();
}

void ScrollViewController::Register(Registry& r) {
    r.Type<ScrollViewController>("ScrollViewController")
        .Field("content", &ScrollViewController::content)
        .Field("distance", &ScrollViewController::distance)
        .Field("time", &ScrollViewController::time)
        .Field("dot1", &ScrollViewController::dot1)
        .Field("dot2", &ScrollViewController::dot2)
        .Field("dot3", &ScrollViewController::dot3);
}

}  // namespace furrow
