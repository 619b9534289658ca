/*
 * Carries out parsed commands on a live engine and reports each one as an Outcome. Run picks the
 * action by kind; actions that take time advance the engine through Frame, mostly by way of
 * RunFramesFor. Checks go through Evaluate, which runs no frame and answers holds, fails or
 * unknown together with what it found. Three records outlive a command: mark_ is where counting
 * starts, logLineOf_ ties engine log lines to script lines, and namedLogs_ holds the log texts a
 * check has confirmed. Finish uses the last two, so it belongs after the final Run.
 */
#include "player/ScriptRunner.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <ostream>
#include <thread>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/store/KeyStore.hpp"
#include "engine/store/Store.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PressCover.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "player/ArrivalProbe.hpp"
#include "player/Autopilot.hpp"
#include "player/ScriptText.hpp"
#include "player/TextPattern.hpp"
#include "player/Timeline.hpp"

namespace furrow {

namespace {

// Allows for rounding when frame times are added up: ten steps of 0.1 sum to 0.9999999999999999,
// and without this a wait of 1 s would run one frame too many.
constexpr double kClockEps = 1e-9;
constexpr int kBackKey = 27;
// A vehicle counts as standing still below this speed.
constexpr float kStandstillKmh = 0.5f;

using Result = ScriptRunner::Evaluation::Result;

// `got` is what was actually found; it ends up in the message when the check fails.
ScriptRunner::Evaluation Holds(bool holds, std::string got) {
    return {holds ? Result::Holds : Result::Fails, std::move(got)};
}
// For a test that could not be made because its object, component or number is missing. This
// differs from a test that fails: Expect rejects it with and without negation, so `expect-not
// shown X` does not pass merely because X does not exist.
ScriptRunner::Evaluation Unknown(std::string got) { return {Result::Unknown, std::move(got)}; }

// Texts are quoted, so a stored text "5" can be told from a stored number 5.
std::string ValueText(const StoreValue& v) {
    switch (v.kind) {
        case ValueKind::Int:
            return std::to_string(v.i);
        case ValueKind::Float:
            return fmt::format("{}", v.f);
        case ValueKind::Text:
            return ScriptText::Quote(v.s);
    }
    return {};
}

// A component on the object itself wins; the search goes below it only when there is none.
template <class T>
T* OnOrUnder(SceneObject* go) {
    if (T* t = go->GetComponent<T>()) return t;
    return go->GetComponentInChildren<T>(true);
}

// Gives Bad and not Failed, which keeps a command this build cannot carry out apart from a check
// that did not hold.
Outcome Unavailable(const Command& c, const char* what) {
    return Outcome::Bad(c.Text() + ": " + what + " is not available in this build");
}

// A setting handed to one of the backends, when this build has it.
template <class Fn, class Arg>
Outcome CallBackend(const Command& c, const Fn& fn, Arg arg, const char* what) {
    if (!fn) return Unavailable(c, what);
    fn(arg);
    return Outcome::Ok();
}

// Rounded to 0.01 for reading: "(3.1, 0, 12.4)".
std::string Rounded(double v) { return ScriptText::Number(std::round(v * 100) / 100 + 0.0); }
// A size above 1 means something already follows the opening bracket, so a comma is due. Each part
// goes through Rounded, where adding 0.0 turns a negative zero into plain 0, so -0.001 becomes 0.
std::string VectorText(std::initializer_list<double> vs) {
    std::string s = "(";
    for (double v : vs) s += (s.size() > 1 ? ", " : "") + Rounded(v);
    return s + ")";
}

// The difference of two angles in degrees, in [-180, 180].
double AngleDifference(double a, double b) {
    // fmod leaves a value between -360 and 360, so a single correction is enough: 350 and 10 give
    // 340, then -20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The number a text starts with ("75%", " 5000"), if it starts with one.
std::optional<double> LeadingNumber(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '+')) t.remove_prefix(1);
    // Unlike the parser's ToNumber this ignores what follows the number, so "75%" gives 75.
    // Reading stops at the first character that cannot belong to a number, so "1,200" gives 1.
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end == t.data()) return std::nullopt;
    return v;
}

// The entries from `from` on that match.
template <class T, class Match>
std::uint64_t CountSince(const std::vector<T>& all, std::size_t from, Match match) {
    // The start is held to the list's size, so a mark beyond the end counts nothing instead of
    // forming an iterator past it.
    const auto start = all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size()));
    return static_cast<std::uint64_t>(std::count_if(start, all.end(), match));
}

// Gives `toasts "a", "b"`, or `no toasts` for an empty list.
std::string TimesText(const std::vector<std::string>& items, const char* noun) {
    if (items.empty()) return std::string("no ") + noun;
    std::string s = std::string(noun) + " ";
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + ScriptText::Quote(items[i]);
    return s;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, PlayerBackends backends, Timeline& timeline, std::ostream& out)
    : engine_(engine),
      backends_(std::move(backends)),
      timeline_(timeline),
      out_(out),
      recorder_(engine.trace()) {}

ScriptRunner::~ScriptRunner() = default;

// Game time in seconds with three decimals, so half a second past twelve reads 12.500.
std::string ScriptRunner::Stamp() const { return fmt::format("{:.3f}", engine_.now()); }

SelectorResolver::Result ScriptRunner::Find(const Selector& s) const {
    return SelectorResolver::Resolve(engine_, s);
}

// ------------------------------------------------------------------------------------------- frames

void ScriptRunner::Frame() {
    // The first frame of a command pairs the wall clock with the engine's unscaled clock; later
    // frames are timed against that pair.
    if (realtime_ && !paced_) {
        paced_ = true;
        wallStart_ = std::chrono::steady_clock::now();
        unscaledAtWallStart_ = engine_.unscaledNow();
    }
    engine_.RunFrame();
    ++frames_;
    // Done straight after the frame, so the quit line carries the time of the frame in which the
    // game asked for it.
    NoteQuit();
    if (realtime_) {
        // Reckoned from the start of the pacing and not from the previous frame, so small
        // oversleeps do not add up. After 0.5 s of engine time the wait ends 0.5 s after
        // wallStart_, and if that moment is past there is no wait. The unscaled clock keeps a
        // paused or slowed game at its normal frame rate.
        const auto due =
            wallStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(engine_.unscaledNow() - unscaledAtWallStart_));
        std::this_thread::sleep_until(due);
    }
}

// Whichever clock gets there first ends the wait. With the time scale at 0 the scaled clock stands
// still and the unscaled one ends it; at a scale of 2, ten seconds are over after five unscaled
// ones.
bool ScriptRunner::ClockPassed(double scaledStart, double unscaledStart, double seconds) const {
    return engine_.now() - scaledStart + kClockEps >= seconds ||
           engine_.unscaledNow() - unscaledStart + kClockEps >= seconds;
}

// Calls `each` before every frame and stops early when it returns false or the game has quit. With
// 0 seconds it runs no frame and never calls `each`. After the last frame `each` is not called
// again, so a caller that cares about the final state must look once more.
template <class Fn>
void ScriptRunner::RunFramesFor(double seconds, Fn&& each) {
    const double t0 = engine_.now();
    const double u0 = engine_.unscaledNow();
    while (!ClockPassed(t0, u0, seconds) && !engine_.quitRequested()) {
        if (!each()) return;
        Frame();
    }
}

// ------------------------------------------------------------------------------------------- commands

Outcome ScriptRunner::Run(const Command& c) {
    using K = Command::Kind;
    paced_ = false;  // pacing starts afresh with each command: time spent between commands is not caught up
    // Tap and Dropdown write their own line once they know the control can be used, so a refused
    // one leaves none.
    if (c.IsInput() && c.kind != K::Tap && c.kind != K::Dropdown) timeline_.Line(engine_.now(), c.Text());
    Outcome o;
    switch (c.kind) {
        case K::Launch:
            o = Launch(c, true);
            break;
        case K::Open:
            o = Launch(c, false);
            break;
        case K::SetInt:
            // The parser has already held the number to the range of int, so the cast loses
            // nothing.
            KeyStore::SetInt(c.name, static_cast<int>(c.integer));
            break;
        case K::SetFloat:
            KeyStore::SetFloat(c.name, static_cast<float>(c.number));
            break;
        case K::SetText:
            KeyStore::SetText(c.name, c.text.value_or(""));
            break;
        case K::ClearSave:
            KeyStore::DeleteAll();
            break;
        case K::Seed:
            Random::InitState(static_cast<std::uint32_t>(c.integer));
            break;
        case K::Wait:
            RunFramesFor(c.number, [] { return true; });
            break;
        case K::WaitFrames:
            // Counts frames, whatever time each of them covers.
            for (long long i = 0; i < c.integer && !engine_.quitRequested(); ++i) Frame();
            break;
        case K::WaitUntil:
            o = WaitUntil(c);
            break;
        case K::Tap:
            o = Tap(c);
            break;
        case K::Back:
            // Press and release get a frame each, so the game sees the key down in one and up in
            // the next. BackPress and BackRelease are the two halves, for holding the key over
            // other commands.
            engine_.input().PressKey(kBackKey);
            Frame();
            engine_.input().ReleaseKey(kBackKey);
            Frame();
            break;
        case K::BackPress:
            engine_.input().PressKey(kBackKey);
            Frame();
            break;
        case K::BackRelease:
            engine_.input().ReleaseKey(kBackKey);
            Frame();
            break;
        case K::Mark:
            // Remembers how much has been recorded so far and clears nothing. Only `count`
            // subtracts this; conditions such as toast, url and log still search everything since
            // the start.
            mark_ = {engine_.logLines().size(), recorder_.toasts().size(), engine_.openedUrls().size(),
                     recorder_.clicks(), recorder_.notes()};
            break;
        case K::Tilt:
            // No frame runs here, so the game first meets the new value in the next command that
            // runs one.
            engine_.input().SetAcceleration(c.x, c.y, c.z);
            break;
        case K::Dropdown:
            o = Dropdown(c);
            break;
        case K::DriveTo:
            o = DriveTo(c);
            break;
        case K::Drive:
            o = Drive(c);
            break;
        case K::Stop:
            o = Stop(c);
            break;
        case K::VideoReady:
            o = CallBackend(c, backends_.setVideoReady, c.flag, "the video-ads package");
            break;
        case K::VideoResult:
            o = CallBackend(c, backends_.setVideoResult, static_cast<int>(c.adResult),
                            "the video-ads package");
            break;
        case K::PluginVideoFill:
            o = CallBackend(c, backends_.setPluginVideoFill, c.flag, "the ads plug-in");
            break;
        case K::PluginVideoWatch:
            o = CallBackend(c, backends_.setPluginVideoWatch, c.flag, "the ads plug-in");
            break;
        case K::InterstitialFill:
            o = CallBackend(c, backends_.setInterstitialFill, c.flag, "the ads plug-in");
            break;
        case K::Native:
            // Checked here because CallBackend passes one argument and this call takes three.
            if (!backends_.sendNative) {
                o = Unavailable(c, "the Android bridge");
                break;
            }
            backends_.sendNative(c.name, c.method, c.text);
            break;
        case K::Expect:
            o = Expect(c, false);
            break;
        case K::ExpectNot:
            o = Expect(c, true);
            break;
        case K::Print:
            o = Print(c);
            break;
        case K::PrintKeys:
            o = PrintKeys();
            break;
        case K::PrintUi:
            o = PrintUi();
            break;
        case K::Quit:
            // Reports the wish to end and leaves the engine alone; the caller acts on the status.
            o.status = Outcome::Status::Quit;
            break;
    }
    // Frame notes a quit by itself. This catches one raised outside a frame, for example by a
    // button's handler during Tap.
    NoteQuit();
    // Must follow the command, so that the log lines it caused are put down to its script line.
    NoteLogLines(c.line);
    if (o.line == 0) o.line = c.line;
    return o;
}

// Writes the quit line once per runner, however often it is called after the request.
void ScriptRunner::NoteQuit() {
    if (engine_.quitRequested() && !quitShown_) {
        quitShown_ = true;
        timeline_.Line(engine_.now(), "quit");
    }
}

void ScriptRunner::NoteLogLines(int line) {
    while (logLineOf_.size() < engine_.logLines().size()) logLineOf_.push_back(line);
}

// Fails on the first engine error that no successful log check has named, and reports the script
// line it was logged under. The text is what counts, so one confirmed check covers every error
// with the same words.
Outcome ScriptRunner::Finish() {
    // Lines that arrived since the last command get the script line of the newest known entry, or
    // 1 when there is none. This also makes logLineOf_[i] valid for every i below.
    NoteLogLines(logLineOf_.empty() ? 1 : logLineOf_.back());
    const auto& lines = engine_.logLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].level != LogLevel::Error || namedLogs_.contains(lines[i].text)) continue;
        Outcome o = Outcome::Failed("no engine error", "error " + ScriptText::Quote(lines[i].text));
        o.line = logLineOf_[i];
        return o;
    }
    return Outcome::Ok();
}

// `launch` loads build index 0 and `open` loads a scene by name. Neither runs a frame, so what
// needs frames happens under the commands that follow.
Outcome ScriptRunner::Launch(const Command& c, bool byIndex) {
    auto error = byIndex ? engine_.LoadSceneNow(0) : engine_.LoadSceneNow(c.name);
    if (error)
        return Outcome::Failed(
            byIndex ? std::string("build index 0 loaded") : "scene " + ScriptText::Quote(c.name) + " loaded",
            error->message);
    return Outcome::Ok();
}

// Runs a frame first and then tests, so even a timeout of 0 gets one frame and one test, and a
// condition that is already true still costs a frame. An unknown result is no reason to stop: the
// object may yet appear.
Outcome ScriptRunner::WaitUntil(const Command& c) {
    const double t0 = engine_.now();
    const double u0 = engine_.unscaledNow();
    Evaluation e;
    do {
        // A game that quit runs no more frames; the condition is still tested once.
        if (!engine_.quitRequested()) Frame();
        // Kept outside the loop, so the failure message can show the last thing seen.
        e = Evaluate(c.condition);
        if (e.result == Result::Holds) {
            NoteNamedLog(c.condition);
            return Outcome::Ok();
        }
    } while (!engine_.quitRequested() && !ClockPassed(t0, u0, c.timeout));
    return Outcome::Failed(c.condition.Text() + " within " + ScriptText::Number(c.timeout) + " s", e.got);
}

// Checks from the outside in (object, visibility, button, its flags), so the message names the
// first obstacle. The button must sit on the selected object itself; none is looked for below it.
Outcome ScriptRunner::Tap(const Command& c) {
    const std::string expected = "tap " + ScriptText::Word(c.selector.Text());
    auto found = Find(c.selector);
    if (found.object == nullptr) return Outcome::Failed(expected, found.missing);
    SceneObject* go = found.object;
    const std::string path = go->Path();
    if (!go->activeInHierarchy()) return Outcome::Failed(expected, path + " hidden");
    auto* button = go->GetComponent<Button>();
    if (button == nullptr) return Outcome::Failed(expected, "no button on " + path);
    if (!button->interactable) return Outcome::Failed(expected, path + " not interactable");
    if (!button->enabled()) return Outcome::Failed(expected, "the button on " + path + " disabled");
    // As a finger: the press lands on whatever lies over the button, and that is all that happens.
    if (const Image* cover = PressCover::Over(*go)) {
        // The outcome is still Ok, so a script that needs the tap to work has to check its effect.
        timeline_.Line(engine_.now(), c.Text() + " blocked by " + cover->sceneObject()->Path());
        return Outcome::Ok();
    }
    // Written before the press, so that lines the press causes come after it on the timeline.
    timeline_.Line(engine_.now(), c.Text());
    button->Press();
    return Outcome::Ok();
}

// Sets the choice directly. Unlike Tap it does not ask whether something covers the control.
Outcome ScriptRunner::Dropdown(const Command& c) {
    const std::string expected = c.Text();
    auto found = Find(c.selector);
    if (found.object == nullptr) return Outcome::Failed(expected, found.missing);
    SceneObject* go = found.object;
    const std::string path = go->Path();
    if (!go->activeInHierarchy()) return Outcome::Failed(expected, path + " hidden");
    // The namespace is needed because inside this class the bare name means the method.
    auto* d = go->GetComponent<furrow::Dropdown>();
    if (d == nullptr) return Outcome::Failed(expected, "no dropdown on " + path);
    if (!d->interactable || !d->enabled()) return Outcome::Failed(expected, path + " not interactable");
    // Choices count from 0: with three options 2 is the last valid one, and 3 is refused with the
    // number of options in the message.
    if (c.integer >= static_cast<long long>(d->options.size()))
        return Outcome::Failed(expected, std::to_string(d->options.size()) + " options on " + path);
    timeline_.Line(engine_.now(), c.Text());
    d->SetValue(static_cast<int>(c.integer));
    return Outcome::Ok();
}

// Gives the current vehicle, or null with the reason in *missing. On success *missing is left as
// it was. A result other than null also means that vehicleSpeed may be called, which DriveTo, Stop
// and the speed check depend on.
Component* ScriptRunner::Vehicle(std::string* missing) {
    if (!backends_.currentVehicle || !backends_.vehicleSpeed) {
        *missing = "no vehicle kit in this build";
        return nullptr;
    }
    Component* v = backends_.currentVehicle();
    if (v == nullptr) *missing = "no current vehicle";
    return v;
}

// Steers toward the target frame by frame until the vehicle arrives, the time runs out or one of
// the two is destroyed. A vehicle that is still there is braked and released at the end, whether
// it arrived or not.
Outcome ScriptRunner::DriveTo(const Command& c) {
    const std::string expected = c.Text();
    std::string missing;
    Component* current = Vehicle(&missing);
    // Comes before the null test, so a build without the kit is reported as unavailable and not as
    // a missing vehicle.
    if (!backends_.setVehicleInputs) return Unavailable(c, "the vehicle kit");
    if (current == nullptr) return Outcome::Failed(expected, missing);
    auto found = Find(c.selector);
    if (found.object == nullptr) return Outcome::Failed(expected, found.missing);
    // The game may destroy either object while frames run. The Refs can be tested for that, where
    // a plain pointer would dangle.
    const Ref<SceneObject> target(found.object);
    const Ref<Component> vehicle(current);
    // The physics says when the vehicle is inside one of the target's triggers; the centre test covers a
    // vehicle without colliders.
    const Ref<ArrivalProbe> probe(vehicle->sceneObject()->AddComponent<ArrivalProbe>());
    probe->target = target.get();
    // Any one of three signs is enough: the probe's report, a short enough ground distance, or a
    // centre inside one of the target's triggers.
    auto arrivedNow = [&] {
        const Vector3 p = vehicle->transform()->position();
        return (probe && probe->arrived) ||
               Autopilot::GroundDistance(p, target->transform()->position()) <= Autopilot::kArrivalDistance ||
               Autopilot::InsideTriggerOf(p, *target);
    };
    bool arrived = false;
    RunFramesFor(c.timeout, [&] {
        // Must come first, because arrivedNow uses both objects.
        if (!vehicle || !target) return false;
        if (arrivedNow()) {
            arrived = true;
            return false;
        }
        const Transform* t = vehicle->transform();
        // Worked out anew before each frame, since the vehicle's position, heading and speed
        // change and the target may move as well.
        backends_.setVehicleInputs(
            *vehicle, Autopilot::Toward(t->position(), t->forward(), target->transform()->position(),
                                        backends_.vehicleSpeed(*vehicle), static_cast<float>(c.number)));
        return true;
    });
    // Removed ahead of the early returns below, so no path leaves it on the vehicle. It may
    // already be gone together with the vehicle.
    if (probe) engine_.DestroyImmediate(probe.get());
    if (!vehicle) return Outcome::Failed(expected, "the vehicle destroyed");
    if (!target) return Outcome::Failed(expected, "the target destroyed");
    // Time can run out right after the frame that brought the vehicle there, before the callback
    // looked again, so the position is tested once more.
    if (!arrived) arrived = arrivedNow();
    backends_.setVehicleInputs(*vehicle, DriveInputs{0, 1, 0});  // parked where it arrived
    // Comes after the brake has been set, as Release hands the vehicle back.
    Release(*vehicle);
    if (arrived) return Outcome::Ok();
    const float away =
        Autopilot::GroundDistance(vehicle->transform()->position(), target->transform()->position());
    return Outcome::Failed(expected,
                           fmt::format("{:.1f} m away after {} s", away, ScriptText::Number(c.timeout)));
}

// This backend function is optional; without it nothing happens and the command still succeeds.
void ScriptRunner::Release(Component& vehicle) {
    if (backends_.releaseVehicle) backends_.releaseVehicle(vehicle);
}

// Holds fixed inputs for the given time and fails only when there is no vehicle or it is destroyed
// on the way.
Outcome ScriptRunner::Drive(const Command& c) {
    std::string missing;
    Component* current = Vehicle(&missing);
    if (!backends_.setVehicleInputs) return Unavailable(c, "the vehicle kit");
    if (current == nullptr) return Outcome::Failed(c.Text(), missing);
    const Ref<Component> vehicle(current);
    // The order changes here: the command keeps throttle, steer and brake in x, y and z, while
    // DriveInputs takes the brake second. `throttle 1 steer -0.5 brake 0.2` becomes {1, 0.2,
    // -0.5}.
    const DriveInputs in{c.x, c.z, c.y};
    RunFramesFor(c.number, [&] {
        if (!vehicle) return false;
        // Set again before every frame, so the inputs hold for the whole time even if the game
        // changes them in between.
        backends_.setVehicleInputs(*vehicle, in);
        return true;
    });
    if (!vehicle) return Outcome::Failed(c.Text(), "the vehicle destroyed");
    // Hands over default inputs and not the full brake that DriveTo ends with.
    backends_.setVehicleInputs(*vehicle, DriveInputs{});
    Release(*vehicle);
    return Outcome::Ok();
}

// Brakes until the measured speed drops below kStandstillKmh. A vehicle that is already slow
// enough gets no brake and no frame is run.
Outcome ScriptRunner::Stop(const Command& c) {
    std::string missing;
    Component* current = Vehicle(&missing);
    if (!backends_.setVehicleInputs) return Unavailable(c, "the vehicle kit");
    if (current == nullptr) return Outcome::Failed(c.Text(), missing);
    const Ref<Component> vehicle(current);
    // Standing still is judged by how far the vehicle moves on the ground over physics steps, not by a
    // velocity that can read a little above zero at rest.
    Vector3 last = vehicle->transform()->position();
    // Distance is measured per physics step, because a frame may contain several steps or none.
    std::uint64_t lastStep = engine_.physicsSteps();
    // No step has been measured yet, so the first decision uses the reported speed. The absolute
    // value makes a reversing vehicle count as moving.
    float moving = std::fabs(backends_.vehicleSpeed(*vehicle));
    RunFramesFor(c.timeout, [&] {
        if (!vehicle) return false;
        // After a frame without a physics step the position tells nothing new, and a distance of 0
        // would look like standing still, so the previous value is kept.
        if (const std::uint64_t steps = engine_.physicsSteps() - lastStep; steps > 0) {
            const Vector3 p = vehicle->transform()->position();
            const double seconds = static_cast<double>(steps) * engine_.stepDelta();
            // Metres per second times 3.6 gives km/h. With two steps of 0.02 s and 0.01 m
            // travelled that is 0.01 / 0.04 * 3.6 = 0.9, which is still moving.
            moving = static_cast<float>(Autopilot::GroundDistance(p, last) / seconds * 3.6);
            last = p;
            lastStep += steps;
        }
        if (moving < kStandstillKmh) return false;
        backends_.setVehicleInputs(*vehicle, DriveInputs{0, 1, 0});
        return true;
    });
    if (!vehicle) return Outcome::Failed(c.Text(), "the vehicle destroyed");
    Release(*vehicle);
    // Judged by the last measurement the callback made, so a loop that ended by time or by a quit
    // fails unless that one was slow enough.
    if (moving >= kStandstillKmh)
        return Outcome::Failed("stop within " + ScriptText::Number(c.timeout) + " s",
                               fmt::format("{:.1f} km/h", moving));
    return Outcome::Ok();
}

// ------------------------------------------------------------------------------------------- checks

Outcome ScriptRunner::Expect(const Command& c, bool negate) {
    const Evaluation e = Evaluate(c.condition);
    // Comes before the negation is considered, so a mistyped selector cannot make expect-not pass.
    if (e.result == Result::Unknown)
        return Outcome::Failed((negate ? "not " : "") + c.condition.Text(), e.got);
    const bool holds = e.result == Result::Holds;
    // With expect-not a condition that holds is a failure, so it does not excuse the log line.
    if (holds && !negate) NoteNamedLog(c.condition);
    // Equal flags cover both failures: wanted but not true, and unwanted but true.
    if (holds == negate) return Outcome::Failed((negate ? "not " : "") + c.condition.Text(), e.got);
    return Outcome::Ok();
}

// Exempts a log text from the error search in Finish. `count log "x" >= 1` qualifies because 0
// would not satisfy it; `count log "x" < 3` does not, since it also holds when the line never
// came.
void ScriptRunner::NoteNamedLog(const Condition& c) {
    // A count that cannot be 0 has seen the line too.
    const bool counted =
        c.kind == Condition::Kind::Count && c.counted == Condition::Counted::Log && !c.number.Holds(0);
    if (c.kind == Condition::Kind::Log || counted) namedLogs_.insert(c.text);
}

// Reads the state and changes nothing. The two lambdas return an Evaluation only when something is
// missing, so `if (auto u = ...) return *u;` ends the case and otherwise the pointer is set.
ScriptRunner::Evaluation ScriptRunner::Evaluate(const Condition& c) {
    using K = Condition::Kind;
    auto object = [&](SceneObject*& go) -> std::optional<Evaluation> {
        auto found = Find(c.selector);
        go = found.object;
        if (go == nullptr) return Unknown(found.missing);
        return std::nullopt;
    };
    SceneObject* go = nullptr;
    // The component of type T on or under the selected object, or what was found instead.
    auto on = [&]<class T>(T*& found, const char* noun) -> std::optional<Evaluation> {
        if (auto u = object(go)) return u;
        found = OnOrUnder<T>(go);
        if (found == nullptr) return Unknown(std::string("no ") + noun + " on " + go->Path());
        return std::nullopt;
    };
    switch (c.kind) {
        case K::Shown:
        case K::Hidden: {
            if (auto u = object(go)) return *u;
            const bool shown = go->activeInHierarchy();
            // One comparison serves both kinds: for Hidden the right side is false, so the check
            // holds when the object is not shown.
            return Holds(shown == (c.kind == K::Shown), shown ? "shown" : "hidden");
        }
        case K::SelfActive: {
            if (auto u = object(go)) return *u;
            // The object's own flag, where Shown reads activeInHierarchy.
            return Holds(go->activeSelf(), go->activeSelf() ? "self-active" : "self-inactive");
        }
        case K::Interactable: {
            if (auto u = object(go)) return *u;
            // Stays empty when the object has none of the three controls, which keeps that case
            // apart from a control that is switched off. With several controls the button decides,
            // then the dropdown.
            std::optional<bool> flag;
            if (auto* b = go->GetComponent<Button>())
                flag = b->interactable;
            else if (auto* d = go->GetComponent<furrow::Dropdown>())
                flag = d->interactable;
            else if (auto* s = go->GetComponent<Slider>())
                flag = s->interactable;
            if (!flag) return Unknown("no button on " + go->Path());
            return Holds(*flag, *flag ? "interactable" : "not interactable");
        }
        case K::Scene: {
            const std::string& name = engine_.activeScene()->name;
            return Holds(name == c.name, "scene " + ScriptText::Quote(name));
        }
        case K::Key: {
            const auto v = engine_.store().Get(c.name);
            // A missing key is an answer and not an unknown, so `expect-not key K = 5` passes when
            // K is absent.
            if (!v) return Holds(false, "absent");
            const std::string got = ValueText(*v);
            // Type and content must both match: a stored number 5 does not equal the text "5", and
            // the line below refuses the reverse.
            if (c.isText) return Holds(v->kind == ValueKind::Text && v->s == c.text, got);
            if (v->kind == ValueKind::Text) return Holds(false, got);
            const double n =
                v->kind == ValueKind::Int ? static_cast<double>(v->i) : static_cast<double>(v->f);
            return Holds(c.number.Holds(n), got);
        }
        case K::KeyAbsent: {
            const auto v = engine_.store().Get(c.name);
            return Holds(!v, v ? ValueText(*v) : "absent");
        }
        case K::Text: {
            Text* t = nullptr;
            if (auto u = on(t, "text")) return *u;
            return Holds(t->text == c.text, ScriptText::Quote(t->text));
        }
        case K::Fill: {
            Image* img = nullptr;
            if (auto u = on(img, "image")) return *u;
            return Holds(c.number.Holds(img->fillAmount()), ScriptText::Number(img->fillAmount()));
        }
        case K::TimeScale:
            return Holds(c.number.Holds(engine_.timeScale()), ScriptText::Number(engine_.timeScale()));
        case K::Volume:
            return Holds(c.number.Holds(engine_.masterVolume()), ScriptText::Number(engine_.masterVolume()));
        case K::Toast: {
            const auto& all = recorder_.toasts();
            // Searches all toasts since the start, whatever the mark says. The list of them goes
            // into the message.
            return Holds(std::find(all.begin(), all.end(), c.text) != all.end(), TimesText(all, "toasts"));
        }
        case K::Value: {
            if (auto u = object(go)) return *u;
            // A slider on or under the object is taken before any dropdown.
            if (auto* sl = OnOrUnder<Slider>(go)) return Holds(c.number.Holds(sl->value()), ScriptText::Number(sl->value()));
            if (auto* dd = OnOrUnder<furrow::Dropdown>(go)) {
                const auto v = static_cast<float>(dd->value());
                return Holds(c.number.Holds(v), ScriptText::Number(v));
            }
            return Unknown("no slider or dropdown on " + go->Path());
        }
        case K::Note:
        case K::NoteCount: {
            // The recorder's key is category, one space, text. Count builds it the same way, and
            // the two must stay alike.
            const auto n = static_cast<float>(recorder_.NoteCount(c.name + " " + c.text));
            if (c.kind == K::NoteCount) return Holds(c.number.Holds(n), ScriptText::Number(n));
            std::vector<std::string> seen;
            for (const auto& [note, count] : recorder_.notes()) seen.emplace_back(note);
            return Holds(n > 0, TimesText(seen, "notes"));
        }
        case K::Url: {
            const auto& all = engine_.openedUrls();
            return Holds(std::find(all.begin(), all.end(), c.text) != all.end(), TimesText(all, "urls"));
        }
        case K::Log: {
            const auto& lines = engine_.logLines();
            const bool seen =
                std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == c.text; });
            if (seen || lines.empty()) return Holds(seen, "no log lines");
            return Holds(false, "no such line; the last is " + ScriptText::Quote(lines.back().text));
        }
        case K::VehicleSpeed: {
            std::string missing;
            Component* v = Vehicle(&missing);
            if (v == nullptr) return Unknown(missing);
            // The size of the speed only, so reversing at 10 reads as 10.
            const float kmh = std::fabs(backends_.vehicleSpeed(*v));
            return Holds(c.number.Holds(kmh), fmt::format("{:.2f}", kmh));
        }
        case K::CurrentVehicle: {
            if (auto u = object(go)) return *u;
            std::string missing;
            Component* v = Vehicle(&missing);
            // Without a vehicle the object is surely not the current one, so this fails instead of
            // being unknown, and expect-not passes.
            if (v == nullptr) return Holds(false, missing);
            SceneObject* car = v->sceneObject();
            return Holds(car == go, car ? car->Path() : "no current vehicle");
        }
        case K::Clicks: {
            const auto n = recorder_.clicks();
            return Holds(c.number.Holds(static_cast<double>(n)), std::to_string(n));
        }
        case K::Exists: {
            // Does not use the `object` helper: a missing object would be unknown there, but here
            // it is the answer, and `expect-not exists` has to be able to pass.
            auto found = Find(c.selector);
            return Holds(found.object != nullptr, found.object ? found.object->Path() : found.missing);
        }
        case K::Position: {
            if (auto u = object(go)) return *u;
            const Vector3 p = go->transform()->position();
            const Vector3 want(static_cast<float>(c.values[0]), static_cast<float>(c.values[1]),
                               static_cast<float>(c.values[2]));
            // The tolerance is a straight-line distance and not a limit per axis. With `0 0 0
            // within 1` the point (0.8, 0, 0.8) fails, as it is about 1.13 away.
            return Holds(Vector3::Distance(p, want) <= c.number.tolerance, VectorText({p.x, p.y, p.z}));
        }
        case K::Angles: {
            if (auto u = object(go)) return *u;
            const Vector3 a = go->transform()->eulerAngles();
            // Here the tolerance holds for each axis, so the largest difference decides. It is
            // measured around the circle, so 359 and 1 are 2 degrees apart.
            const double d = std::max({std::fabs(AngleDifference(a.x, c.values[0])),
                                       std::fabs(AngleDifference(a.y, c.values[1])),
                                       std::fabs(AngleDifference(a.z, c.values[2]))});
            return Holds(d <= c.number.tolerance, VectorText({a.x, a.y, a.z}));
        }
        case K::Distance: {
            if (auto u = object(go)) return *u;
            auto other = Find(c.other);
            // The second object has its own lookup, as the helper only knows c.selector.
            if (other.object == nullptr) return Unknown(other.missing);
            const double d =
                Vector3::Distance(go->transform()->position(), other.object->transform()->position());
            return Holds(c.number.Holds(d), Rounded(d));
        }
        case K::Enabled: {
            std::string missing;
            Component* comp = NamedComponent(c.selector, &missing);
            if (comp == nullptr) return Unknown(missing);
            const bool shown = comp->sceneObject()->activeInHierarchy();
            const std::string what = comp->enabled() ? "enabled" : "disabled";
            // Holds only if the component is enabled and its object is visible. The message names
            // the hidden object, so an enabled component that still fails can be understood.
            return Holds(comp->enabled() && shown,
                         shown ? what : what + " on hidden " + comp->sceneObject()->Path());
        }
        case K::TextContains:
        case K::TextMatches:
        case K::TextNumber: {
            Text* t = nullptr;
            if (auto u = on(t, "text")) return *u;
            const std::string got = ScriptText::Quote(t->text);
            if (c.kind == K::TextContains) return Holds(t->text.find(c.text) != std::string::npos, got);
            if (c.kind == K::TextMatches)
                return Holds(TextPattern::Search(t->text, c.text), got);
            const auto n = LeadingNumber(t->text);
            // A text without a number can be neither above nor below a limit, so both expect and
            // expect-not fail on it.
            if (!n) return Unknown(got + ", no number");
            return Holds(c.number.Holds(*n), got);
        }
        case K::Colour:
        case K::Alpha: {
            Image* img = nullptr;
            if (auto u = on(img, "image")) return *u;
            const Color k = img->color;
            if (c.kind == K::Alpha) return Holds(c.number.Holds(k.a), Rounded(k.a));
            // Each of the four channels must be within the tolerance, alpha included; the largest
            // difference decides.
            const double d = std::max({std::fabs(k.r - c.values[0]), std::fabs(k.g - c.values[1]),
                                       std::fabs(k.b - c.values[2]), std::fabs(k.a - c.values[3])});
            return Holds(d <= c.number.tolerance, VectorText({k.r, k.g, k.b, k.a}));
        }
        case K::Texture: {
            Renderer* r = nullptr;
            if (auto u = on(r, "renderer")) return *u;
            const Material* m = r->sharedMaterial.get();
            if (m == nullptr) return Unknown("no material on " + go->Path());
            const Texture* tex = m->mainTexture.get();
            // No texture on an existing material is a plain no, so expect-not passes. A missing
            // material above is unknown.
            if (tex == nullptr) return Holds(false, "no texture");
            return Holds(tex->name == c.text, ScriptText::Quote(tex->name));
        }
        case K::AudioPlaying:
        case K::Pitch:
        case K::SourceVolume: {
            AudioSource* a = nullptr;
            if (auto u = on(a, "audio source")) return *u;
            if (c.kind == K::AudioPlaying)
                return Holds(a->isPlaying(), a->isPlaying() ? "playing" : "not playing");
            const double v = c.kind == K::Pitch ? a->pitch : a->volume();
            return Holds(c.number.Holds(v), Rounded(v));
        }
        case K::ClickVolume: {
            // Before the first click there is no volume to compare.
            if (recorder_.clicks() == 0) return Unknown("no click");
            const double v = recorder_.lastClickVolume();
            return Holds(c.number.Holds(v), Rounded(v));
        }
        case K::Count:
            return Count(c);
    }
    // Reached only if the kind matches none of the cases.
    return Unknown("?");
}

// Counts what was recorded since the last `mark`, by exact text. The lists are counted from the
// remembered position on; clicks and notes are plain totals, so the remembered total is
// subtracted.
ScriptRunner::Evaluation ScriptRunner::Count(const Condition& c) const {
    using C = Condition::Counted;
    std::uint64_t n = 0;
    switch (c.counted) {
        case C::Log:
            n = CountSince(engine_.logLines(), mark_.logs,
                           [&](const LogLine& l) { return l.text == c.text; });
            break;
        case C::Toast:
            n = CountSince(recorder_.toasts(), mark_.toasts,
                           [&](const std::string& t) { return t == c.text; });
            break;
        case C::Url:
            n = CountSince(engine_.openedUrls(), mark_.urls,
                           [&](const std::string& u) { return u == c.text; });
            break;
        case C::Click:
            n = recorder_.clicks() - mark_.clicks;
            break;
        case C::Note: {
            const std::string key = c.name + " " + c.text;
            // A note that did not exist at the mark has no entry there and counts as 0. With 3 at
            // the mark and 5 now the result is 2.
            const auto before = mark_.notes.find(std::string_view(key));
            n = recorder_.NoteCount(key) - (before == mark_.notes.end() ? 0 : before->second);
            break;
        }
    }
    return Holds(c.number.Holds(static_cast<double>(n)), std::to_string(n));
}

// Finds the component a selector names, or returns null with the reason in *missing. Selectors of
// the form PATH:TYPE are resolved as a path first and then searched by type name; for the others
// the resolver supplies the component.
Component* ScriptRunner::NamedComponent(const Selector& s, std::string* missing) const {
    if (s.kind == Selector::Kind::Path) {
        // PATH:Type
        const std::size_t colon = s.first.rfind(':');
        // A copy with just the path part replaced, so whatever else the selector holds still
        // applies. `Car/Body:Text` is looked up as Car/Body and then searched for Text. The parser
        // has made sure that a colon is there.
        Selector path = s;
        path.first = s.first.substr(0, colon);
        const std::string type = s.first.substr(colon + 1);
        auto found = Find(path);
        if (found.object == nullptr) {
            *missing = found.missing;
            return nullptr;
        }
        for (const auto& comp : found.object->components()) {
            // Components already being destroyed are passed over, as are those without type
            // information, whose name could not be compared.
            if (!comp->destroying() && comp->typeInfo() != nullptr && comp->typeInfo()->name == type)
                return comp.get();
        }
        *missing = "no " + type + " on " + found.object->Path();
        return nullptr;
    }
    auto found = Find(s);
    // Two different reasons: nothing was found at all, or the selector leads to an object without
    // singling out a component.
    if (found.component == nullptr)
        *missing = found.object == nullptr ? found.missing : s.Text() + " names an object, not a component";
    return found.component;
}

// ------------------------------------------------------------------------------------------- print

Outcome ScriptRunner::Print(const Command& c) {
    // Printing is for looking and not for checking, so a missing object gives a line that says so
    // and the outcome remains Ok.
    auto found = Find(c.selector);
    std::string line = Stamp() + " print " + ScriptText::Word(c.selector.Text()) + ":";
    if (found.object == nullptr) {
        out_ << line << " " << found.missing << "\n";
        return Outcome::Ok();
    }
    SceneObject* go = found.object;
    line += " " + go->Path() + (go->activeInHierarchy() ? " shown" : " hidden");
    // Added only when the object's own flag is off, which helps to tell it from an object hidden
    // for another reason.
    if (!go->activeSelf()) line += " self-inactive";
    if (go->tag != "Untagged") line += " tag " + ScriptText::Word(go->tag);
    line += " [";
    bool first = true;
    for (const auto& comp : go->components()) {
        // Without type information there is no name to print.
        if (comp->typeInfo() == nullptr) continue;
        line += (first ? "" : " ") + comp->typeInfo()->name + (comp->enabled() ? "" : "(disabled)");
        first = false;
    }
    line += "]";
    // These details come from the object itself, while the text, fill and value conditions also
    // look below it.
    if (auto* t = go->GetComponent<Text>()) line += " text " + ScriptText::Quote(t->text);
    if (auto* img = go->GetComponent<Image>()) line += " fill " + ScriptText::Number(img->fillAmount());
    if (auto* b = go->GetComponent<Button>()) line += b->interactable ? " interactable" : " not-interactable";
    if (auto* s = go->GetComponent<Slider>()) line += " value " + ScriptText::Number(s->value());
    if (auto* d = go->GetComponent<furrow::Dropdown>()) line += " choice " + std::to_string(d->value());
    out_ << line << "\n";
    return Outcome::Ok();
}

// Texts are printed in quotes and numbers bare, which is also how a `key K = VALUE` check expects
// them.
Outcome ScriptRunner::PrintKeys() {
    const auto entries = engine_.store().Entries();
    out_ << Stamp() << " keys" << (entries.empty() ? " (none)" : "") << "\n";
    for (const auto& [key, value] : entries)
        out_ << "  " << ScriptText::Word(key) << " = " << ValueText(value) << "\n";
    return Outcome::Ok();
}

Outcome ScriptRunner::PrintUi() {
    // Collected first, because the header line has to say whether anything is shown.
    std::vector<std::string> lines;
    // A std::function and not `auto`, so that the lambda can call itself for the children.
    std::function<void(SceneObject*)> walk = [&](SceneObject* go) {
        // Returns before the children are visited, so a hidden or dying object leaves out
        // everything below it.
        if (!go->activeInHierarchy() || go->destroying()) return;
        std::string s;
        if (auto* t = go->GetComponent<Text>(); t != nullptr && t->IsDrawn())
            s += " " + ScriptText::Quote(t->text);
        if (auto* b = go->GetComponent<Button>(); b != nullptr && b->enabled())
            s += b->interactable ? " [button]" : " [button, not interactable]";
        if (auto* img = go->GetComponent<Image>(); img != nullptr && img->IsDrawn() && img->fillAmount() < 1)
            s += " fill " + ScriptText::Number(img->fillAmount());
        if (auto* sl = go->GetComponent<Slider>(); sl != nullptr && sl->enabled())
            s += " slider " + ScriptText::Number(sl->value());
        if (auto* d = go->GetComponent<furrow::Dropdown>(); d != nullptr && d->enabled()) {
            const int v = d->value();
            s += " dropdown " + std::to_string(v);
            // The value may lie outside the options, for instance when the list is empty; then
            // only the number is printed.
            if (v >= 0 && static_cast<std::size_t>(v) < d->options.size())
                s += " " + ScriptText::Quote(d->options[static_cast<std::size_t>(v)]);
        }
        // Objects with nothing to show get no line, but the walk still goes on to their children.
        if (!s.empty()) lines.push_back("  " + go->Path() + s);
        for (const auto& ch : go->children()) walk(ch.get());
    };
    for (SceneObject* root : engine_.Roots()) walk(root);
    out_ << Stamp() << " ui" << (lines.empty() ? " (nothing shown)" : "") << "\n";
    for (const auto& l : lines) out_ << l << "\n";
    return Outcome::Ok();
}

}  // namespace furrow
