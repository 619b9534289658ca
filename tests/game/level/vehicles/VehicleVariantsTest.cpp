/*
 * Swaps vehicles through GameController in a field scene and checks which objects are shown,
 * hidden or left as they were. SetUp opens the scene and runs the first frame, so a test begins
 * with the instance set and the vehicle HUD still visible, shortly before its automatic hide.
 */
#include "game/level/FieldFixture.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "kit/vehicle/Dashboard.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow::leveltest {
namespace {

class VariantsTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Open("FieldAttach");
        engine->RunFrame();
        gc = GameController::instance.get();
        ASSERT_NE(gc, nullptr);
    }
    GameController* gc = nullptr;
};

TEST_F(VariantsTest, WithoutAnIntroTheVehicleHudHidesAPointOneSecondAfterStart) {
    EXPECT_TRUE(Shown("vehicleHud"));
    // With the frame from SetUp this is about 0.07 s, before the hide at 0.1 s; the next 0.1 s
    // pass it.
    engine->RunFor(0.05);
    EXPECT_TRUE(Shown("vehicleHud"));
    engine->RunFor(0.1);
    EXPECT_FALSE(Shown("vehicleHud"));
    engine->RunFor(5);
    EXPECT_FALSE(Shown("vehicleHud"));
}

TEST_F(VariantsTest, ATractorSwapHidesThePlainTractorAndShowsTheVariant) {
    gc->deActiveUiAndTractor();
    gc->activeTractorSprayer();
    for (const char* s : {"Tractor", "TractorDriver", "TractorCam"}) EXPECT_FALSE(Shown(s)) << s;
    for (const char* s : {"tractorSprayer", "TracSprayDriver", "tractorSprayerCam", "vehicleHud"}) EXPECT_TRUE(Shown(s)) << s;
}

TEST_F(VariantsTest, CartShowsCartFarmerAndHudAndHidesOnlyTheRider) {
    // Waits until the automatic hide is over, so the HUD seen below was shown by activeCart.
    engine->RunFor(0.2);
    gc->activeCart();
    for (const char* s : {"horseCart", "farmerOnCart", "vehicleHud", "horseCam"}) EXPECT_TRUE(Shown(s)) << s;
    EXPECT_FALSE(Shown("horseDriver"));
}

TEST_F(VariantsTest, OnlyTheCultivatorSwapRebindsTheDashboard) {
    auto* dash = Comp<Dashboard>("vehicleHud");
    // These two run while the dashboard has no vehicle, so a binding made by either would show.
    gc->activeTractorSprayer();
    gc->activeTractorTrolly();
    EXPECT_EQ(dash->vehicle.get(), nullptr);
    gc->activeTractorCultivator();
    EXPECT_EQ(dash->vehicle.get(), Comp<VehicleController>("tractorCultivator"));
}

TEST_F(VariantsTest, ShowingWhatIsShownChangesNothing) {
    int events = 0;
    const int id = engine->trace().Subscribe([&](const TraceEvent& e) {
        // Events without a change are skipped, since only real switches matter here.
        if ((e.kind == TraceKind::Shown || e.kind == TraceKind::Hidden) && e.changed) ++events;
    });
    gc->ActivateUI();
    engine->trace().Unsubscribe(id);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Shown("vehicleHud"));
}

}  // namespace
}  // namespace furrow::leveltest
