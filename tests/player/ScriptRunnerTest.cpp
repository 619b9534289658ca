/*
 * Plays single script lines against the PlayerFixture scene and checks both the outcome and the
 * message that a failing line gives. Ok runs lines that must pass, Fails returns the message of
 * one that must not, and PathOf asks the resolver alone which object a selector names. The lines
 * of a test share one session, so each sees the scene, saved keys, clicks and clock that the
 * earlier ones left, and their order matters. A tap acts without running a frame, while waits,
 * back presses and drives run the game loop, which is why several tests count frames or read the
 * clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Core.hpp"
#include "player/SelectorResolver.hpp"
#include "tests/player/FixtureCar.hpp"
#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class ScriptRunnerTest : public PlayerFixture {
protected:
    // Runs each line, stopping at the first that does not pass.
    void Ok(std::initializer_list<const char*> lines) {
        // ASSERT_TRUE returns from Ok alone: the rest of the list is skipped, but the test that
        // called Ok goes on with its next statement.
        for (const char* l : lines) {
            const Outcome o = Line(l);
            ASSERT_TRUE(o.ok()) << l << "\n  -> " << o.message;
        }
    }
    // Insists on Status::Failed, so a line that passes or quits is reported here. It uses EXPECT
    // because a gtest ASSERT compiles only in a function that returns void.
    std::string Fails(const char* line) {
        const Outcome o = Line(line);
        EXPECT_EQ(o.status, Outcome::Status::Failed) << line;
        return o.message;
    }
    // Gives the path of the object found, or the resolver's reason in parentheses so that it
    // cannot be taken for a path. The parsed selector is used without a check, so pass only
    // well-formed ones.
    std::string PathOf(const char* selector) {
        auto s = Selector::Parse(selector, nullptr);
        auto r = SelectorResolver::Resolve(session().engine(), *s);
        return r.object != nullptr ? r.object->Path() : "(" + r.missing + ")";
    }
};

TEST_F(ScriptRunnerTest, TapRunsTheBindingsInOrderAtOnce) {
    Ok({"tap HUD/PauseFtn", "expect shown HUD/PausePanel", "expect time-scale = 0.000001",
        "expect key paused = 1", "expect clicks = 1", "expect log \"paused\""});
    // No frame has run yet, so the panel, the time scale, the saved key, the click and the log
    // line all came from within the tap.
    EXPECT_EQ(session().engine().frame(), 0u);
}

TEST_F(ScriptRunnerTest, TapFailsOnHiddenMissingOrLockedButtons) {
    EXPECT_EQ(Fails("tap HUD/PausePanel/ResumeFtn"),
              "expected tap HUD/PausePanel/ResumeFtn, got HUD/PausePanel/ResumeFtn hidden");
    EXPECT_EQ(Fails("tap HUD/Cash"), "expected tap HUD/Cash, got no button on HUD/Cash");
    EXPECT_EQ(Fails("tap HUD/Locked"), "expected tap HUD/Locked, got HUD/Locked not interactable");
    EXPECT_EQ(Fails("tap HUD/Nope"), "expected tap HUD/Nope, got no object HUD/Nope");
    EXPECT_EQ(Fails("tap button:Fly"), "expected tap button:Fly, got no button binds Fly");
    // A refused tap must leave nothing behind. HUD/Locked binds AddCash, so v_Cash would exist by
    // now had the press gone through.
    Ok({"expect key v_Cash absent", "expect clicks = 0"});
}

TEST_F(ScriptRunnerTest, ButtonSelectorPrefersAnInteractableButton) {
    // HUD/Locked binds AddCash too and comes first in the scene, but cannot be pressed.
    EXPECT_EQ(PathOf("button:AddCash"), "HUD/Earn");
    EXPECT_EQ(PathOf("button:FixtureHud.AddCash"), "HUD/Earn");
    // A class in front of the method has to match as well. AddCash is bound, but not on a class
    // named Timer, so nothing is found.
    EXPECT_EQ(PathOf("button:Timer.AddCash"), "(no button binds Timer.AddCash)");
    Ok({"tap button:AddCash", "expect key v_Cash = 5", "expect text HUD/Cash = \"5\""});
    // With only hidden ones left, the first hidden one is named, so tap reports why.
    EXPECT_EQ(PathOf("button:ResumeFtn"), "HUD/PausePanel/ResumeFtn");
}

TEST_F(ScriptRunnerTest, SelectorsFindObjectsByPathTagTypeAndField) {
    EXPECT_EQ(PathOf("HUD/PausePanel/ResumeFtn"), "HUD/PausePanel/ResumeFtn");
    EXPECT_EQ(PathOf("ResumeFtn"), "HUD/PausePanel/ResumeFtn");  // a bare name at any depth
    EXPECT_EQ(PathOf("Label"), "HUD/Label");                     // the first in scene order
    EXPECT_EQ(PathOf("tag:Finish"), "HUD/Label");
    // Only active objects count for a tag, as the reason says.
    EXPECT_EQ(PathOf("tag:Player"), "(no active object tagged Player)");
    EXPECT_EQ(PathOf("type:FixtureTimer"), "Timer");
    EXPECT_EQ(PathOf("type:FixtureCar"), "Car");  // the inactive Spare comes earlier in the file
    EXPECT_EQ(PathOf("type:Dragon"), "(no component of class Dragon)");
    EXPECT_EQ(PathOf("field:FixtureHud.PausePanel"), "HUD/PausePanel");
    EXPECT_EQ(PathOf("field:FixtureTimer.Bar"), "Timer/Bar");  // a component reference names its object
    // A field can come to nothing in three ways, each with its own reason: its reference is empty,
    // the class has no such field, or an index is given for a field that is no list.
    EXPECT_EQ(PathOf("field:FixtureHud.Missing"), "(field FixtureHud.Missing on HUD is empty)");
    EXPECT_EQ(PathOf("field:FixtureHud.Nothing"), "(class FixtureHud has no field Nothing)");
    EXPECT_EQ(PathOf("field:FixtureHud.PausePanel[0]"), "(field FixtureHud.PausePanel is not a list)");
    Ok({"tap HUD/PauseFtn"});
    EXPECT_EQ(PathOf("Car"), "Car");
}

TEST_F(ScriptRunnerTest, ActiveStateConditions) {
    // ResumeFtn is switched on itself but sits under PausePanel, which is off. So it is
    // self-active and hidden at once: self-active reads the object's own switch, while shown and
    // hidden take its parents into account.
    Ok({"expect self-active HUD/PausePanel/ResumeFtn", "expect hidden HUD/PausePanel/ResumeFtn",
        "expect-not shown HUD/PausePanel", "expect interactable HUD/PauseFtn",
        "expect-not interactable HUD/Locked", "expect scene PlayerFixture"});
    EXPECT_EQ(Fails("expect shown HUD/PausePanel"), "expected shown HUD/PausePanel, got hidden");
    // After "got" comes the state that was found, also for a negated condition, so "not hidden"
    // fails with "got hidden".
    EXPECT_EQ(Fails("expect-not hidden HUD/PausePanel"), "expected not hidden HUD/PausePanel, got hidden");
    EXPECT_EQ(Fails("expect self-active HUD/PausePanel"),
              "expected self-active HUD/PausePanel, got self-inactive");
    EXPECT_EQ(Fails("expect interactable HUD/Cash"),
              "expected interactable HUD/Cash, got no button on HUD/Cash");
    EXPECT_EQ(Fails("expect scene Menu"), "expected scene Menu, got scene \"PlayerFixture\"");
    // A missing object fails both ways rather than counting as hidden.
    EXPECT_EQ(Fails("expect-not shown Nope"), "expected not shown Nope, got no object Nope");
}

TEST_F(ScriptRunnerTest, WaitRunsTheTimerOnTheGameClock) {
    // The timer counts down from 5, so 2 s leave 3 on the label and 3 / 5 = 0.6 on the bar.
    Ok({"expect text Timer/Label = \"5\"", "wait 2", "expect text Timer/Label = \"3\"",
        "expect fill Timer/Bar ~= 0.6 within 0.01", "expect-not fill Timer/Bar = 0.5"});
    EXPECT_NEAR(session().engine().now(), 2.0, 1e-9);
    EXPECT_EQ(Fails("expect fill Timer/Bar = 0.5"), "expected fill Timer/Bar = 0.5, got 0.6");
    EXPECT_EQ(Fails("expect text HUD = \"x\""),
              "expected text HUD = \"x\", got \"0\"");  // the first under it
    Ok({"wait-until shown Timer/TimeUp timeout 10", "expect key v_Result = \"time up\""});
    // The wait ends as soon as its condition holds, when the countdown runs out at 5 s, and not at
    // its own limit of 10 s. The slack of 0.02 s is a little more than one frame of 1/60 s.
    EXPECT_NEAR(session().engine().now(), 5.0, 0.02);
}

TEST_F(ScriptRunnerTest, WaitUntilTimesOut) {
    EXPECT_EQ(Fails("wait-until shown Offer/Rewarded timeout 1"),
              "expected shown Offer/Rewarded within 1 s, got hidden");
    // The wait gives up on its limit exactly. One more frame would put the clock near 1.017.
    EXPECT_NEAR(session().engine().now(), 1.0, 1e-9);
}

TEST_F(ScriptRunnerTest, WaitsEndOnTheUnscaledClockWhilePaused) {
    // Paused at a time scale of 1e-6, a wait of 1 s would otherwise need a million seconds of frames.
    Ok({"tap HUD/PauseFtn", "wait 1", "expect text Timer/Label = \"5\"",
        "expect time-scale ~= 0 within 0.001"});
    // At 60 frames a second, 1 s makes 60 frames, and the half second of the wait below adds 30
    // more to reach 90. The timer's label stays at 5 because it follows the scaled clock.
    EXPECT_EQ(session().engine().frame(), 60u);
    EXPECT_EQ(Fails("wait-until hidden HUD/PausePanel timeout 0.5"),
              "expected hidden HUD/PausePanel within 0.5 s, got shown");
    EXPECT_EQ(session().engine().frame(), 90u);
}

TEST_F(ScriptRunnerTest, WaitFramesRunsExactlyThatMany) {
    Ok({"wait-frames 3"});
    EXPECT_EQ(session().engine().frame(), 3u);
    // Zero is a valid amount and runs no frame at all, rather than at least one.
    Ok({"wait-frames 0", "wait 0"});
    EXPECT_EQ(session().engine().frame(), 3u);
}

TEST_F(ScriptRunnerTest, BackPressesAndReleasesTheKeyOverTwoFrames) {
    Ok({"back", "expect shown HUD/PausePanel", "back", "expect hidden HUD/PausePanel",
        "expect key paused = 0"});
    // Two frames for each "back", one with the key down and one with it up. Without the release,
    // the second "back" would find the key still held and could not close the panel.
    EXPECT_EQ(session().engine().frame(), 4u);
}

TEST_F(ScriptRunnerTest, TiltHoldsTheAccelerationUntilChanged) {
    // A tilt runs no frame itself, so "wait-frames 1" lets the HUD pick it up. The label shows the
    // first of the three numbers, and it must still read 0.5 a second later with no new tilt.
    Ok({"tilt 0.5 0 -1", "wait-frames 1", "expect text HUD/TiltLabel = \"0.5\"", "wait 1",
        "expect text HUD/TiltLabel = \"0.5\"", "tilt -1 0 0", "wait-frames 1",
        "expect text HUD/TiltLabel = \"-1.0\""});
}

TEST_F(ScriptRunnerTest, DropdownChoosesAnEntry) {
    // Entries count from 0, so three options take 0 to 2, and 3 is refused below with the number
    // of options in the message.
    Ok({"wait-frames 1", "dropdown HUD/Quality 2", "expect key quality = 2"});
    EXPECT_EQ(Fails("dropdown HUD/Quality 3"),
              "expected dropdown HUD/Quality 3, got 3 options on HUD/Quality");
    EXPECT_EQ(Fails("dropdown HUD/Cash 0"), "expected dropdown HUD/Cash 0, got no dropdown on HUD/Cash");
}

TEST_F(ScriptRunnerTest, SetAndClearTheSavedStore) {
    Ok({"set a int 3", "set b float 0.5", "set c text \"x y\"", "expect key a = 3", "expect key b = 0.5",
        "expect key b ~= 0.4 within 0.2", "expect key c = \"x y\"", "expect-not key c = \"x\"",
        "expect key a > 2"});
    EXPECT_EQ(Fails("expect key c absent"), "expected key c absent, got \"x y\"");
    // The type of the stored value matters: a text does not equal a bare number, and the int 3
    // does not equal the quoted text "3". The message shows the kind by printing texts with quotes
    // and numbers without.
    EXPECT_EQ(Fails("expect key c = 3"), "expected key c = 3, got \"x y\"");
    EXPECT_EQ(Fails("expect key a = \"3\""), "expected key a = \"3\", got 3");
    EXPECT_EQ(Fails("expect key z = 1"), "expected key z = 1, got absent");
    Ok({"clear-save", "expect key a absent", "expect key c absent"});
}

TEST_F(ScriptRunnerTest, ToastsUrlsAndVolume) {
    Ok({"tap HUD/Cheer", "expect toast \"Well done!\"", "tap HUD/Rate",
        "expect url \"market://details?id=com.furrow.farming\"", "expect volume = 1"});
    EXPECT_EQ(Fails("expect toast \"Bye\""), "expected toast \"Bye\", got toasts \"Well done!\"");
    EXPECT_EQ(Fails("expect url \"x\""),
              "expected url \"x\", got urls \"market://details?id=com.furrow.farming\"");
    // A click played at volume 0 still counts. The count of 1 comes from PauseFtn alone, so Cheer,
    // Rate and Mute play no click.
    Ok({"tap HUD/Mute", "expect volume = 0", "tap HUD/PauseFtn", "expect clicks = 1"});
}

TEST_F(ScriptRunnerTest, ClicksCountEveryPlayOfTheClickPlayer) {
    // Three taps but two clicks: the count follows the click sound, not the taps, and HUD/Earn
    // plays none.
    Ok({"tap HUD/PauseFtn", "tap HUD/PausePanel/ResumeFtn", "tap HUD/Earn", "expect clicks = 2",
        "expect clicks >= 2", "expect-not clicks > 2"});
    EXPECT_EQ(Fails("expect clicks = 3"), "expected clicks = 3, got 2");
}

TEST_F(ScriptRunnerTest, RewardedVideoThroughTheAdsCommands) {
    // Three attempts at the same offer. With no video ready it only logs, a skipped video leaves
    // v_Cash absent even after 2.5 s, and a finished one pays 100. Each result is set before the
    // tap that starts its video, and a single "video ready" serves both videos.
    Ok({"tap Offer/WatchVideo", "expect log \"no video ready\"", "video ready", "video result skipped",
        "tap Offer/WatchVideo", "wait 2.5", "expect key v_Cash absent", "video result finished",
        "tap Offer/WatchVideo",
        // The video plays on the unscaled clock, so pausing does not hold it up.
        "tap HUD/PauseFtn", "wait-until shown Offer/Rewarded timeout 3", "expect key v_Cash = 100"});
}

TEST_F(ScriptRunnerTest, KitNotesAndWidgetValues) {
    Ok({"expect-not note ads \"interstitial shown\""});
    EXPECT_EQ(Fails("expect note ads \"interstitial shown\""), "expected note ads \"interstitial shown\", got no notes");
    // Emits the notes straight into the trace, so no kit has to run for them. A note matches on
    // its channel as well as its text, which is why the same words under "vehicle" are not found.
    auto& trace = session().engine().trace();
    for (int i = 0; i < 2; ++i)
        trace.Emit(TraceEvent{TraceKind::Note, 0, "ads", "interstitial shown", 0, true, nullptr});
    Ok({"expect note ads \"interstitial shown\"", "expect note-count ads \"interstitial shown\" = 2",
        "expect-not note vehicle \"interstitial shown\"", "dropdown HUD/Quality 2", "expect value HUD/Quality = 2"});
    EXPECT_EQ(Fails("expect value HUD/Cash = 1"), "expected value HUD/Cash = 1, got no slider or dropdown on HUD/Cash");
}

TEST_F(ScriptRunnerTest, PluginAndInterstitialSettingsReachTheirBackends) {
    Ok({"plugin-video fill", "plugin-video nofill", "plugin-video watch", "plugin-video close-early",
        "interstitial fill", "interstitial nofill"});
    // pluginCalls lists what arrived, in order. Settings from "plugin-video" show up there under
    // "video", apart from the "interstitial" ones.
    EXPECT_EQ(pluginCalls,
              (std::vector<std::string>{"video fill", "video nofill", "video watch", "video close-early",
                                        "interstitial fill", "interstitial nofill"}));
}

TEST_F(ScriptRunnerTest, NativeMessagesArriveAtTheNextFrame) {
    // The message is queued: the label still reads 0 straight after the command and changes with
    // the next frame. A receiver that does not exist does not fail the line either; it only leaves
    // a log entry once a frame has run.
    Ok({"native HUD OnNativeMessage \"hello\"", "expect text HUD/Cash = \"0\"", "wait-frames 1",
        "expect text HUD/Cash = \"native:hello\"", "native Nobody OnNativeMessage", "wait-frames 1",
        "expect log \"native message OnNativeMessage: no active object named \\\"Nobody\\\"\""});
}

TEST_F(ScriptRunnerTest, DriveToReachesATriggerAndStops) {
    // "drive to" returns with the car still rolling at more than 1, so the later "stop" has work
    // to do.
    Ok({"expect current-vehicle Car", "expect-not current-vehicle Spare", "drive to Zone",
        "expect vehicle-speed > 1"});
    const Vector3 p = session().engine().FindByPath("Car")->transform()->position();
    EXPECT_GT(p.z, 17.0f);  // inside the 4 m trigger box around z = 20, short of its centre
    EXPECT_LT(p.z, 19.0f);
    Ok({"stop", "expect vehicle-speed < 0.5", "wait-until shown Zone/Reached timeout 1",
        "expect log \"zone entered by Car\""});
}

TEST_F(ScriptRunnerTest, DriveToSteersTowardATargetOffToTheSide) {
    Ok({"drive to Post speed 8"});
    const Vector3 car = session().engine().FindByPath("Car")->transform()->position();
    // Post stands at (-8, 0, 6), so this is the distance on the ground from the car to it, with
    // height left out.
    EXPECT_LE(std::hypot(car.x + 8, car.z - 6), 1.0f);
}

TEST_F(ScriptRunnerTest, DriveToFailsOnTimeout) {
    // Only the start is matched, up to the first digit after "got", which leaves the rest of the
    // figure free to vary.
    EXPECT_THAT(Fails("drive to Zone timeout 1"), StartsWith("expected drive to Zone timeout 1, got 1"));
    EXPECT_THAT(Fails("drive to Nope"), "expected drive to Nope, got no object Nope");
}

TEST_F(ScriptRunnerTest, DriveWithFixedInputs) {
    Ok({"drive throttle 1 steer 0 for 1", "expect vehicle-speed ~= 20 within 0.5"});
    EXPECT_GT(session().engine().FindByPath("Car")->transform()->position().z, 2.0f);
    // The inputs last only as long as the command. Left at 1, the throttle would go on pushing the
    // car in the frames that follow.
    EXPECT_FLOAT_EQ(session().engine().FindByPath("Car")->GetComponent<FixtureCar>()->throttle, 0);
    // Braking from about 20 km/h for 0.1 s only gets down to 16.8, so the stop times out and
    // reports the speed that is left.
    EXPECT_EQ(Fails("stop timeout 0.1"), "expected stop within 0.1 s, got 16.8 km/h");
}

TEST_F(ScriptRunnerTest, PrintDescribesObjectsKeysAndUi) {
    // Printing an object that does not exist passes and says so in the output. The number in front
    // is the game time, still 0.000 because nothing here runs a frame. The tap comes before "print
    // ui" so that ResumeFtn is on screen and gets listed. HUD/Cash shows 0 although v_Cash is 7,
    // since "print ui" tells what the labels hold and not what is saved.
    Ok({"set v_Cash int 7", "print HUD/PauseFtn", "print Nope", "print keys", "tap HUD/PauseFtn",
        "print ui"});
    EXPECT_EQ(out.str(),
              "0.000 print HUD/PauseFtn: HUD/PauseFtn shown [Transform Image Button] fill 1 interactable\n"
              "0.000 print Nope: no object Nope\n"
              "0.000 keys\n"
              "  v_Cash = 7\n"
              "0.000 ui\n"
              "  HUD/Cash \"0\"\n"
              "  HUD/TiltLabel \"\"\n"
              "  HUD/PauseFtn [button]\n"
              "  HUD/PausePanel/ResumeFtn \"Resume\" [button]\n"
              "  HUD/Locked [button, not interactable]\n"
              "  HUD/Earn [button]\n"
              "  HUD/Broken [button]\n"
              "  HUD/Cheer [button]\n"
              "  HUD/Rate [button]\n"
              "  HUD/Mute [button]\n"
              "  HUD/QuitFtn [button]\n"
              "  HUD/Quality dropdown 0 \"Low\"\n"
              "  HUD/Label \"Hello world\"\n"
              "  Timer/Label \"5\"\n"
              "  Offer/WatchVideo [button]\n");
}

TEST_F(ScriptRunnerTest, SeedRestartsTheRandomSequence) {
    Ok({"seed 9"});
    // Drawing a number moves the sequence on, so the second "seed 9" must really restart it to
    // give the same value again.
    const std::uint32_t first = Random::NextUInt();
    Ok({"seed 9"});
    EXPECT_EQ(Random::NextUInt(), first);
}

// Compares the status directly because Fails would insist on Failed.
TEST_F(ScriptRunnerTest, QuitEndsTheScript) { EXPECT_EQ(Line("quit").status, Outcome::Status::Quit); }

TEST_F(ScriptRunnerTest, ExistsHoldsForHiddenObjectsAndNegatesForMissingOnes) {
    // A missing object lets the negated form pass here, unlike "expect-not shown", which fails on
    // it. Spare is inactive and still exists.
    Ok({"expect exists HUD/PausePanel", "expect exists Spare", "expect-not exists Nope",
        "expect-not exists type:Dragon"});
    EXPECT_EQ(Fails("expect exists Nope"), "expected exists Nope, got no object Nope");
    EXPECT_EQ(Fails("expect-not exists Post"), "expected not exists Post, got Post");
}

TEST_F(ScriptRunnerTest, PositionsDistancesAndAnglesInTheWorld) {
    // Angles compare as directions, so 360 equals 0 and -270 equals 90. Zone to Post is 8 across
    // and 14 along, about 16.1, hence "> 15". A second of throttle from rest reaches about 20 km/h
    // or 5.6 m/s, and at a steady gain the car covers half of that, 2.8 m.
    Ok({"expect position Post ~= -8 0 6 within 0.01", "expect distance Car Zone ~= 20 within 0.01",
        "expect distance Zone Post > 15", "expect angles Post ~= 0 90 0 within 0.1",
        "expect angles Post ~= 360 -270 0 within 0.1", "drive throttle 1 steer 0 for 1",
        "expect position Car ~= 0 0 2.8 within 0.5"});
    EXPECT_EQ(Fails("expect position Post ~= 0 0 0 within 0.5"),
              "expected position Post ~= 0 0 0 within 0.5, got (-8, 0, 6)");
    EXPECT_EQ(Fails("expect angles Post ~= 0 0 0 within 1"),
              "expected angles Post ~= 0 0 0 within 1, got (0, 90, 0)");
    EXPECT_EQ(Fails("expect distance Post Nope < 1"), "expected distance Post Nope < 1, got no object Nope");
}

TEST_F(ScriptRunnerTest, EnabledNamesAComponentOnAnActiveObject) {
    // Two things must hold: the component is switched on and its object is active. The car on
    // Spare is switched on but Spare is hidden, so the negated line passes and the plain one below
    // fails.
    Ok({"expect enabled Offer:AudioSource", "expect enabled type:FixtureCar",
        "expect enabled field:FixtureTimer.Bar", "expect-not enabled Spare:FixtureCar"});
    EXPECT_EQ(Fails("expect enabled Spare:FixtureCar"),
              "expected enabled Spare:FixtureCar, got enabled on hidden Spare");
    EXPECT_EQ(Fails("expect enabled HUD:Button"), "expected enabled HUD:Button, got no Button on HUD");
    // A field selector works only if the field refers to a component, as FixtureTimer.Bar does.
    // PausePanel refers to a whole object, which has no enabled switch of its own to read.
    EXPECT_EQ(Fails("expect enabled field:FixtureHud.PausePanel"),
              "expected enabled field:FixtureHud.PausePanel, got field:FixtureHud.PausePanel names an "
              "object, not a "
              "component");
}

TEST_F(ScriptRunnerTest, TextsContainMatchAndReadAsNumbers) {
    // After one tap on Earn the label reads "5", which the comparisons take as the number 5: not
    // below 5 and still under 5.5.
    Ok({"expect text HUD/Label contains \"lo wo\"", "expect text HUD/Label matches \"^H.*d$\"",
        "expect-not text HUD/Label matches \"^world\"", "tap HUD/Earn", "expect text HUD/Cash >= 5",
        "expect text HUD/Cash < 5.5"});
    EXPECT_EQ(Fails("expect text HUD/Label contains \"bye\""),
              "expected text HUD/Label contains \"bye\", got \"Hello world\"");
    EXPECT_EQ(Fails("expect text HUD/Label > 1"),
              "expected text HUD/Label > 1, got \"Hello world\", no number");
    // A text without a number fails the negated form too, so "expect-not" cannot pass merely
    // because the label could not be read as a number.
    EXPECT_EQ(Fails("expect-not text HUD/Label > 1"),
              "expected not text HUD/Label > 1, got \"Hello world\", no number");
}

TEST_F(ScriptRunnerTest, ColourAlphaAndTexture) {
    // A tolerance of 0 is allowed and asks for equal values, so the bound itself counts as within.
    Ok({"expect colour HUD/PauseFtn ~= 1 1 1 1 within 0", "expect alpha Timer/Bar > 0.99"});
    EXPECT_EQ(Fails("expect colour HUD/PauseFtn ~= 0 0 0 1 within 0.1"),
              "expected colour HUD/PauseFtn ~= 0 0 0 1 within 0.1, got (1, 1, 1, 1)");
    EXPECT_EQ(Fails("expect alpha HUD/Cash = 1"), "expected alpha HUD/Cash = 1, got no image on HUD/Cash");
    // Body has a renderer but no texture yet, while Post has no renderer at all, and the two get
    // different reasons.
    EXPECT_EQ(Fails("expect texture Body = \"GreenPaint\""),
              "expected texture Body = \"GreenPaint\", got no texture");
    EXPECT_EQ(Fails("expect texture Post = \"GreenPaint\""),
              "expected texture Post = \"GreenPaint\", got no renderer on Post");
    // The colour set-up paints the shared material when its scene loads.
    Ok({"set tractor text \"blue\"", "open PlayerFixture", "expect texture Body = \"GreenPaint\""});
    // Now that the scene has been opened again, the failure quotes the texture it found, where it
    // said "no texture" before.
    EXPECT_EQ(Fails("expect texture Body = \"RedPaint\""),
              "expected texture Body = \"RedPaint\", got \"GreenPaint\"");
}

TEST_F(ScriptRunnerTest, AudioSourcesAndTheLastClicksVolume) {
    Ok({"expect-not audio ButtonClick playing", "expect pitch ButtonClick = 1",
        "expect source-volume Offer = 1"});
    // Before the first click there is no volume to compare, so the line fails instead of taking it
    // as 0.
    EXPECT_EQ(Fails("expect clicks volume = 1"), "expected clicks volume = 1, got no click");
    // The click sound ends within 1.1 s even though the game is paused. Mute comes before
    // ResumeFtn because "clicks volume" reads the latest click, which must be one played after
    // muting.
    Ok({"tap HUD/PauseFtn", "expect audio ButtonClick playing", "expect clicks volume = 1", "wait 1.1",
        "expect-not audio ButtonClick playing", "tap HUD/Mute", "tap HUD/PausePanel/ResumeFtn",
        "expect clicks volume = 0"});
    EXPECT_EQ(Fails("expect audio HUD playing"), "expected audio HUD playing, got no audio source on HUD");
    EXPECT_EQ(Fails("expect clicks volume > 0.5"), "expected clicks volume > 0.5, got 0");
}

TEST_F(ScriptRunnerTest, CountsRunFromTheLastMark) {
    // "mark" sets the counts back to 0 but erases nothing: after it, "expect count toast" sees one
    // toast, while a plain "expect toast" still searches all of them.
    Ok({"tap HUD/Cheer", "tap HUD/Cheer", "tap HUD/PauseFtn", "expect count toast \"Well done!\" = 2",
        "expect count click = 1", "expect count log \"paused\" = 1", "expect count url \"x\" = 0", "mark",
        "expect count toast \"Well done!\" = 0", "expect count click = 0", "tap HUD/Cheer", "tap HUD/Rate",
        "expect count toast \"Well done!\" = 1",
        "expect count url \"market://details?id=com.furrow.farming\" = 1", "expect toast \"Well done!\""});
    EXPECT_EQ(Fails("expect count toast \"Well done!\" = 3"),
              "expected count toast \"Well done!\" = 3, got 1");
    // One note goes in on each side of the mark. "count note" then sees only the later one and
    // gives 1, while "note-count" takes in both and gives 2.
    auto& trace = session().engine().trace();
    trace.Emit(TraceEvent{TraceKind::Note, 0, "ads", "interstitial shown", 0, true, nullptr});
    Ok({"mark"});
    trace.Emit(TraceEvent{TraceKind::Note, 0, "ads", "interstitial shown", 0, true, nullptr});
    Ok({"expect count note ads \"interstitial shown\" = 1",
        "expect note-count ads \"interstitial shown\" = 2"});
}

TEST_F(ScriptRunnerTest, BackPressAndReleaseAreAFrameEach) {
    // The fixture HUD answers the key as it goes down.
    Ok({"back-press", "expect shown HUD/PausePanel", "back-release", "expect shown HUD/PausePanel",
        "back-press", "expect hidden HUD/PausePanel"});
    // Three commands, one frame each. The panel changes on the two presses, and the release
    // between them leaves it as it was.
    EXPECT_EQ(session().engine().frame(), 3u);
}

}  // namespace
}  // namespace furrow
