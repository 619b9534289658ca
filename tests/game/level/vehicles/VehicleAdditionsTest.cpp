/*
 * Checks how vehicles behave in game levels: which body is shown, which vehicle counts as current,
 * how engines start and stop, what the HUD and mobile buttons do, and how horse levels go without
 * effects. A vehicle publishes itself as VehicleAdditions::instance when it starts, not when its
 * scene opens, so a test runs a frame before it presses buttons meant for that vehicle.
 * StartEngineFtn needs a second of game time while KillEngine acts at once, which is why engine
 * checks sit on either side of one second. The body number in tractorSelection is static and
 * outlives a scene, so the body tests set it before opening one.
 */
#include <string>
#include <vector>

#include "game/level/LevelFixture.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/vehicles/tractorSelection.hpp"
#include "kit/vehicle/FollowCamera.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/VehicleController.hpp"
#include "kit/vehicle/VehicleHooks.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow::leveltest {
namespace {

class VehicleAdditionsTest : public LevelTest {
protected:
    VehicleController* Vehicle(const std::string& name) const { return Comp<VehicleController>(name); }
    // Which of the three bodies of a vehicle are shown, as "g", "b", "o" letters.
    std::string Bodies(const std::string& vehicle) const {
        // Reads each body's own flag, so the answer does not depend on whether the vehicle above
        // it is shown. The letters come in a fixed order, and an exact match with "b" also proves
        // that the other two bodies are hidden.
        std::string s;
        if (Find(vehicle + "/greenCar")->activeSelf()) s += "g";
        if (Find(vehicle + "/blueCar")->activeSelf()) s += "b";
        if (Find(vehicle + "/openCar")->activeSelf()) s += "o";
        return s;
    }
};

// --- body by colour model ----------------------------------------------------

TEST_F(VehicleAdditionsTest, BodyByColourModelShowsExactlyOne) {
    struct Row {
        int witchCar;
        const char* body;
    };
    // 2 picks the blue body and 3 the open one; the other numbers tried, including 4 and -1 beyond
    // the range, fall back to green.
    for (Row row : {Row{0, "g"}, Row{1, "g"}, Row{2, "b"}, Row{3, "o"}, Row{4, "g"}, Row{-1, "g"}}) {
        // The body is picked as a vehicle starts, so the number has to be in place before the
        // scene opens.
        tractorSelection::witchCar = row.witchCar;
        Open("LevelVehicles");
        engine->RunFrame();
        EXPECT_EQ(Bodies("Tractor"), row.body) << row.witchCar;
        Find("harvester")->SetActive(true);  // every vehicle does this
        engine->RunFrame();
        EXPECT_EQ(Bodies("harvester"), row.body) << row.witchCar;
    }
}

TEST_F(VehicleAdditionsTest, SavedColourReachesTheBodyInTheSameScene) {
    struct Row {
        const char* tractor;
        const char* body;
    };
    // A fresh process: an unknown colour leaves the body number 0, the green body.
    for (Row row : {Row{"blue", "b"}, Row{"orange", "o"}, Row{"red", "g"}, Row{"green", "g"}}) {
        // Being static, the number would carry the previous round's body into this one. From 0,
        // which means green, blue and orange can appear only if the saved text changes the number
        // before the body is picked.
        tractorSelection::witchCar = 0;
        KeyStore::SetText("tractor", row.tractor);
        Open("LevelFrame");
        engine->RunFrame();
        EXPECT_EQ(Bodies("Tractor"), row.body) << row.tractor;
    }
    tractorSelection::witchCar = 0;
    KeyStore::SetText("tractor", "violet");
    Open("LevelFrame");
    engine->RunFrame();
    EXPECT_EQ(Bodies("Tractor"), "g");
}

TEST_F(VehicleAdditionsTest, MissingBodyIsSkippedAndTheRestOfTheStartRuns) {
    tractorSelection::witchCar = 2;
    Open("LevelVehicles");
    auto* add = Comp<VehicleAdditions>("tractorSeedDrill");
    // Cleared while the vehicle is still hidden, so its start, which runs once it is shown,
    // already meets the null. Number 2 asks for exactly this body.
    add->blueCar = nullptr;
    Find("tractorSeedDrill")->SetActive(true);
    engine->RunFrame();
    EXPECT_EQ(Bodies("tractorSeedDrill"), "b");  // scene state left as it was
    EXPECT_FALSE(Find("tractorSeedDrill/greenCar")->activeSelf() && Find("tractorSeedDrill/openCar")->activeSelf());
    // Being published and having its engine running show that the start went on past the missing
    // body.
    EXPECT_EQ(VehicleAdditions::instance.get(), Vehicle("tractorSeedDrill"));
    EXPECT_TRUE(Vehicle("tractorSeedDrill")->engineRunning);
    EXPECT_EQ(ErrorLines(), 0);
}

// --- current vehicle and engine rule ----------------------------------------

TEST_F(VehicleAdditionsTest, LatestStartedVehicleIsCurrentEvenWhileTheFirstIsShown) {
    Open("LevelVehicles");
    // Opening a scene runs no vehicle start yet, so there is no current vehicle until the first
    // frame.
    EXPECT_FALSE(VehicleAdditions::instance);
    engine->RunFrame();
    EXPECT_EQ(VehicleAdditions::instance.get(), Vehicle("Tractor"));
    Find("tractorCultivator")->SetActive(true);
    engine->RunFrame();
    EXPECT_EQ(VehicleAdditions::instance.get(), Vehicle("tractorCultivator"));
    Find("tractorCultivator")->SetActive(false);  // hidden, still current
    engine->RunFrame();
    EXPECT_EQ(VehicleAdditions::instance.get(), Vehicle("tractorCultivator"));
}

TEST_F(VehicleAdditionsTest, ImplementTractorsAndTheHorseStartWithEngineRunning) {
    struct Row {
        const char* name;
        bool running;
    };
    // The last name differs from the first by one capital letter and expects the opposite result,
    // so a rule that ignored case would fail here.
    const Row rows[] = {{"tractorCultivator", true}, {"tractorTrolly", true},  {"tractorSprayer", true},
                        {"tractorWaterTank", true},  {"tractorSeedDrill", true}, {"HorseController", true},
                        {"harvester", false},        {"TractorCultivator", false}};
    Open("LevelVehicles");
    engine->RunFrame();
    EXPECT_FALSE(Vehicle("Tractor")->engineRunning);
    for (const Row& row : rows) {
        Find(row.name)->SetActive(true);
        // The vehicle starts in this frame, and the engine rule has been applied by its end,
        // without the one-second wait of StartEngineFtn.
        engine->RunFrame();
        EXPECT_EQ(Vehicle(row.name)->engineRunning, row.running) << row.name;
    }
}

// --- engine operations -------------------------------------------------------

TEST_F(VehicleAdditionsTest, KillEngineStopsAtOnceAndLeavesAStoppedEngineStopped) {
    Open("LevelVehicles");
    engine->RunFrame();
    VehicleController* v = Vehicle("Tractor");
    v->engineRunning = true;
    v->throttleInput = 1;
    VehicleAdditions::KillEngine(*v);
    EXPECT_FALSE(v->engineRunning);
    EXPECT_EQ(v->throttleInput, 0);
    // A second call must leave the engine off; a version that toggled the state would switch it
    // back on.
    VehicleAdditions::KillEngine(*v);
    EXPECT_FALSE(v->engineRunning);
}

TEST_F(VehicleAdditionsTest, StartEngineFtnOnARunningEngineStopsItForOneSecond) {
    Open("LevelVehicles");
    engine->RunFrame();
    VehicleController* v = Vehicle("Tractor");
    v->engineRunning = true;
    // Cleared first, so the 1 read at the end can only have come from the engine start.
    v->throttleInput = 0;
    VehicleAdditions::StartEngineFtn(*v);
    EXPECT_FALSE(v->engineRunning);
    // 0.95 s and then 1.05 s lie on either side of the one-second start, during which a running
    // engine has to stay stopped.
    engine->RunFor(0.95);
    EXPECT_FALSE(v->engineRunning);
    engine->RunFor(0.1);
    EXPECT_TRUE(v->engineRunning);
    EXPECT_EQ(v->throttleInput, 1);
}

// --- HUD engine and brake buttons -------------------------------------------

TEST_F(VehicleAdditionsTest, EngineOnStartsTheCurrentVehicleAndSwapsTheButtons) {
    Open("LevelFrame");
    engine->RunFrame();
    Find("HUD/GamePlayGUI/handPointer")->SetActive(true);  // as the intro shows it
    const int clicks = Clicks();
    Press("HUD/GamePlayGUI/EngineOnBtn");
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOffBtn"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/EngineOnBtn"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/handPointer"));
    EXPECT_EQ(Clicks(), clicks + 1);
    // The buttons swap at the press, but the engine runs only when the one-second start is over,
    // so it is read just after that.
    engine->RunFor(1.05);
    EXPECT_TRUE(Vehicle("Tractor")->engineRunning);
}

TEST_F(VehicleAdditionsTest, EngineOffOnlyWhileRunning) {
    Open("LevelFrame");
    engine->RunFrame();
    VehicleController* v = Vehicle("Tractor");
    // Stopped: nothing at all, not even the click.
    Find("HUD/GamePlayGUI/EngineOffBtn")->SetActive(true);
    int clicks = Clicks();
    Press("HUD/GamePlayGUI/EngineOffBtn");
    // The engine is stopped, so the press is ignored as a whole: both buttons stay visible, the
    // off button because it was shown by hand.
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOffBtn"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOnBtn"));
    EXPECT_EQ(Clicks(), clicks);
    // Running: stopped, buttons swapped, click.
    v->engineRunning = true;
    Press("HUD/GamePlayGUI/EngineOffBtn");
    EXPECT_FALSE(v->engineRunning);
    EXPECT_EQ(v->throttleInput, 0);
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/EngineOffBtn"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOnBtn"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(VehicleAdditionsTest, EngineOnOnARunningEngineRestartsIt) {
    Open("LevelFrame");
    engine->RunFrame();
    VehicleController* v = Vehicle("Tractor");
    v->engineRunning = true;
    Press("HUD/GamePlayGUI/EngineOnBtn");
    // The on button does not ask whether the engine runs already; the press stops it and the
    // delayed start brings it back.
    EXPECT_FALSE(v->engineRunning);
    engine->RunFor(1.05);
    EXPECT_TRUE(v->engineRunning);
}

TEST_F(VehicleAdditionsTest, BrakeTractorFreezesTheCurrentVehicleWithoutClick) {
    Open("LevelFrame");
    engine->RunFrame();
    VehicleController* v = Vehicle("Tractor");
    v->engineRunning = true;
    // The gas is never released in this test, so the vehicle would drive on if the brake did not
    // hold it.
    Comp<MobileControls>("MobileControls")->GasDown();
    engine->RunFor(2);
    // The vehicle must really be moving here, or standing still later would prove nothing.
    ASSERT_GT(v->speed(), 2);
    const int clicks = Clicks();
    Press("HUD/GamePlayGUI/brakeTractor");
    // Forces do not move a kinematic body, so the held gas has no effect on it from here on.
    EXPECT_TRUE(v->rigidbody()->isKinematic);
    EXPECT_EQ(Clicks(), clicks);
    engine->RunFor(0.1);
    const Vector3 held = Find("Tractor")->transform()->position();
    engine->RunFor(1);
    EXPECT_NEAR((Find("Tractor")->transform()->position() - held).magnitude(), 0, 1e-4);
}

TEST_F(VehicleAdditionsTest, EngineAndBrakeButtonsWithoutAVehicleDoNothing) {
    // A press in the frame a vehicle is shown comes before it has started and published itself.
    Open("LevelFrame");
    ASSERT_FALSE(VehicleAdditions::instance);
    Press("HUD/GamePlayGUI/EngineOnBtn");
    // Removed at once, before the frame that would have started it, so the instance stays empty
    // even after that frame has run.
    Object::DestroyImmediate(Find("Tractor"));
    engine->RunFrame();
    ASSERT_FALSE(VehicleAdditions::instance);
    Press("HUD/GamePlayGUI/EngineOnBtn");
    Find("HUD/GamePlayGUI/EngineOffBtn")->SetActive(true);
    Press("HUD/GamePlayGUI/EngineOffBtn");
    Press("HUD/GamePlayGUI/brakeTractor");
    // No error line means that the presses coped with the empty instance, and the on button stays
    // because no swap takes place without a vehicle.
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/EngineOnBtn"));
}

// --- horse levels ------------------------------------------------------------

TEST_F(VehicleAdditionsTest, HorseLevelSkipsEveryEffectButDrivesAsElsewhere) {
    struct Row {
        const char* scene;
        bool skips;
    };
    // The two horse scene names differ only in the case of one letter, and just the one with the
    // capital H drops the effects, so the match on the name respects case.
    for (Row row : {Row{"LevelHorseFrame", true}, Row{"LevelhorseFrame", false}, Row{"LevelFrame", false}}) {
        Open(row.scene);
        engine->RunFrame();
        VehicleController* v = Vehicle("Tractor");
        v->engineRunning = true;
        Comp<MobileControls>("MobileControls")->GasDown();
        engine->RunFor(4);
        // Speed and gear are checked in each scene, so the missing effects of the horse level
        // cannot come from a vehicle that never moved.
        EXPECT_GT(v->speed(), 2) << row.scene;
        EXPECT_GT(v->currentGear, 0) << row.scene;
        int effects = 0;
        // Adds up the counts of all effect kinds, so a single effect of any kind is enough to make
        // the sum differ from zero.
        for (int e = 0; e < kVehicleEffectCount; ++e) effects += v->EffectCount(static_cast<VehicleEffect>(e));
        EXPECT_EQ(effects == 0, row.skips) << row.scene;
        EXPECT_EQ(v->sparkPoolReady(), !row.skips) << row.scene;
        if (!row.skips) {
            EXPECT_GT(v->EffectCount(VehicleEffect::Turbo), 0) << row.scene;
            EXPECT_GT(v->EffectCount(VehicleEffect::WheelAudio), 0) << row.scene;
        }
    }
}

// --- mobile controls ---------------------------------------------------------

TEST_F(VehicleAdditionsTest, CornPickingLevelHidesGasLeftRightBrakeInThatOrder) {
    struct Row {
        const char* scene;
        const char* crop;
        bool hidden;
    };
    // Hiding needs both the harvester scene and the crop text "Corn" with its capital; each of the
    // other rows breaks one of these conditions and keeps the buttons.
    const Row rows[] = {{"LevelHarvesterFrame", "Corn", true},
                        {"LevelHarvesterFrame", "corn", false},
                        {"LevelHarvesterFrame", "Wheat", false},
                        {"LevelFrame", "Corn", false}};
    for (const Row& row : rows) {
        KeyStore::SetText("Crop", row.crop);
        std::vector<std::string> hidden;
        // Subscribed before the scene opens, so hides from the very first frame are recorded. The
        // callback refers to the local vector, so it is unsubscribed before the round ends and the
        // vector goes away.
        const int id = engine->trace().Subscribe([&](const TraceEvent& e) {
            // Searching backwards from position 0 can match only at the very start, so this keeps
            // just the objects below MobileControls.
            if (e.kind == TraceKind::Hidden && std::string(e.subject).rfind("MobileControls/", 0) == 0)
                hidden.emplace_back(e.subject);
        });
        Open(row.scene);
        engine->RunFrame();
        engine->trace().Unsubscribe(id);
        for (const char* b : {"gasButton", "leftButton", "rightButton", "brakeButton"})
            EXPECT_EQ(Shown(std::string("MobileControls/") + b), !row.hidden) << row.scene << row.crop << b;
        if (row.hidden) {
            // Has to stop the test on failure, because the next check takes a range of four
            // entries and would run past the end of a shorter list. Hides recorded after the first
            // four are allowed.
            ASSERT_GE(hidden.size(), 4u);
            EXPECT_EQ(std::vector<std::string>(hidden.begin(), hidden.begin() + 4),
                      (std::vector<std::string>{"MobileControls/gasButton", "MobileControls/leftButton",
                                                "MobileControls/rightButton", "MobileControls/brakeButton"}));
        }
    }
}

TEST_F(VehicleAdditionsTest, BrakeButtonPlacePerSteeringMode) {
    const Vector3 place{364.0f, -272.69f, 0.0f};
    auto brakeAt = [&] { return Find("MobileControls/brakeButton")->transform()->localPosition; };
    // Buttons mode (both flags off) with the left button shown.
    Open("LevelFrame");
    engine->RunFrame();
    EXPECT_NEAR((brakeAt() - place).magnitude(), 0, 1e-3);
    // Steering wheel switched on.
    Find("MobileControls/brakeButton")->transform()->localPosition = Vector3(0, 0, 0);
    // The button has just been moved to zero, so its return to the same place shows that the
    // steering wheel mode positions it too.
    VehicleSettings::Instance().useSteeringWheelForSteering = true;
    engine->RunFrame();
    EXPECT_NEAR((brakeAt() - place).magnitude(), 0, 1e-3);
    // Tilt: the left button's place, each frame.
    VehicleSettings::Instance().useAccelerometerForSteering = true;
    // The steering wheel flag is still on, so the check below also shows that tilt wins when both
    // are set.
    engine->RunFrame();
    // Moved after tilt mode has already run a frame, so a place copied just once at the switch
    // would not pass.
    Find("MobileControls/leftButton")->transform()->localPosition = Vector3(-1, -2, 0);
    engine->RunFrame();
    EXPECT_NEAR((brakeAt() - Vector3(-1, -2, 0)).magnitude(), 0, 1e-3);
}

TEST_F(VehicleAdditionsTest, CameraButtonChangesViewThenClicks) {
    Open("LevelFrame");
    engine->RunFrame();
    const int clicks = Clicks();
    Press("MobileControls/ChangeView");
    EXPECT_EQ(Comp<FollowCamera>("followCamera")->view, 1);
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(VehicleAdditionsTest, CameraButtonWithoutClickPlayerOnlyChangesView) {
    // No click can be played in this scene, so the press has to get past the missing player
    // without an error line and still change the view.
    Open("LevelFrameBare");
    engine->RunFrame();
    Press("MobileControls/ChangeView");
    EXPECT_EQ(Comp<FollowCamera>("followCamera")->view, 1);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace furrow::leveltest
