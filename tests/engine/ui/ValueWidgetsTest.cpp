/*
 * Pins down how the value-holding widgets clamp, round and notify, and when a widget counts as
 * drawn. Most tests build an engine, create one object with one widget and drive it through its
 * setters, while one reads the values out of the "Widgets" scene instead. Listeners append to a
 * local vector, so both the number and the order of notifications are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {
namespace {

EngineConfig Config() {
    EngineConfig cfg;
    cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/widgets"};
    return cfg;
}

TEST(SliderTest, ClampsToItsRange) {
    Engine engine(Config());
    auto* s = engine.CreateObject("Volume")->AddComponent<Slider>();
    s->minValue = -1;
    s->maxValue = 3;
    // Both ends belong to the range: -1 and 3 come back unchanged, while -5 becomes -1 and 99
    // becomes 3.
    const std::pair<float, float> cases[] = {{-5, -1}, {-1, -1}, {0.5f, 0.5f}, {3, 3}, {99, 3}};
    for (auto [in, out] : cases) {
        s->SetValue(in);
        EXPECT_EQ(s->value(), out) << in;
    }
    s->wholeNumbers = true;
    // Whole numbers are rounded, not cut off: 1.6 gives 2, where truncation would give 1.
    s->SetValue(1.6f);
    EXPECT_EQ(s->value(), 2.0f);
    // Narrowing the range later keeps the reading inside it.
    s->maxValue = 1;
    // No SetValue happens in between, so the 2 set above must read as 1 merely because the maximum
    // dropped.
    EXPECT_EQ(s->value(), 1.0f);
}

TEST(SliderTest, FiresOnlyWhenTheValueChanges) {
    Engine engine(Config());
    auto* s = engine.CreateObject("Volume")->AddComponent<Slider>();
    std::vector<float> seen;
    s->AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    s->SetValue(7);  // clamps to 1
    s->SetValue(2);  // still 1
    // The silent setter still changes the value: it reads 0 below, yet the listener has seen only
    // 0.5 and 1.
    s->SetValueWithoutNotify(0);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(s->value(), 0.0f);
}

TEST(DropdownTest, SetValueClampsToTheOptionsAndFiresWithTheNewIndex) {
    Engine engine(Config());
    auto* d = engine.CreateObject("Quality")->AddComponent<Dropdown>();
    std::vector<int> seen;
    d->AddListener([&](int v) { seen.push_back(v); });
    d->SetValue(2);  // no options: stays 0, nothing fires
    EXPECT_EQ(d->value(), 0);
    d->AddOptions({"Low", "Medium", "High"});
    d->SetValue(2);
    d->SetValue(2);
    d->SetValue(10);  // clamps to 2: no change
    d->SetValue(-3);
    // The first 2 fires, the repeated 2 and the clamped 10 change nothing, and -3 clamps to 0 and
    // fires, which leaves {2, 0}.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    d->SetValue(1);
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    // SetValue(1) made the third notification. ClearOptions puts the value back to 0 without a
    // fourth.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ImageTest, FillAmountStaysWithinZeroAndOne) {
    Engine engine(Config());
    auto* img = engine.CreateObject("Bar")->AddComponent<Image>();
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}};
    for (auto [in, out] : cases) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << in;
    }
}

TEST(WidgetSceneTest, OutOfRangeValuesFromASceneReadClamped) {
    Engine engine(Config());
    ASSERT_FALSE(engine.LoadSceneNow("Widgets").has_value());
    SceneObject* canvas = engine.FindByPath("Canvas");
    EXPECT_EQ(canvas->GetComponent<Slider>()->value(), 2.0f);
    EXPECT_EQ(canvas->GetComponent<Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(canvas->GetComponent<Image>()->sprite->name, "Bar");
    EXPECT_EQ(canvas->GetComponent<Dropdown>()->value(), 1);
}

TEST(WidgetDrawnTest, DrawnOnlyWhenEnabledOnAnActiveObject) {
    Engine engine(Config());
    SceneObject* panel = engine.CreateObject("Panel");
    auto* text = engine.CreateObject("Cash", panel)->AddComponent<Text>();
    auto* img = text->sceneObject()->AddComponent<Image>();
    EXPECT_TRUE(text->IsDrawn());
    text->SetEnabled(false);
    EXPECT_FALSE(text->IsDrawn());
    // Disabling one component leaves its neighbour on the same object drawn. Deactivating the
    // parent panel hides the image although the image itself was not touched.
    EXPECT_TRUE(img->IsDrawn());
    panel->SetActive(false);
    EXPECT_FALSE(img->IsDrawn());
}

}  // namespace
}  // namespace furrow
