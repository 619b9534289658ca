/*
 * Runs a two-second fill through whole frames and checks that it advances only while the panel
 * carrying it is active.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.hpp"
#include "engine/ui/FillAnimation.hpp"
#include "engine/ui/Image.hpp"

namespace furrow {
namespace {

TEST(FillAnimationTest, RaisesTheFillToFullOnlyWhileItsObjectIsActive) {
    Engine engine{EngineConfig{}};
    SceneObject* panel = engine.CreateObject("Panel");
    auto* bar = engine.CreateObject("Bar")->AddComponent<Image>();
    bar->SetFillAmount(0);
    auto* fill = panel->AddComponent<FillAnimation>();
    fill->image = bar;
    fill->duration = 2;
    for (int i = 0; i < 60; ++i) engine.RunFrame();
    // 60 frames are about one second, half the duration of 2.
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    panel->SetActive(false);
    for (int i = 0; i < 60; ++i) engine.RunFrame();
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    panel->SetActive(true);
    // 120 more frames would reach 1.5, so exactly 1 shows that the fill stops at full.
    for (int i = 0; i < 120; ++i) engine.RunFrame();
    EXPECT_EQ(bar->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace furrow
