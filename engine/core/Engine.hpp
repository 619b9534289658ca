#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/CallScheduler.hpp"
#include "engine/core/MainThreadQueue.hpp"
#include "engine/core/MethodArg.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneLoad.hpp"
#include "engine/core/Trace.hpp"

namespace furrow {

class Store;
class Asset;
class Component;
class SceneObject;
struct MethodInfo;

enum class Platform { Android, Desktop };
// Whether the screen may dim while the game runs.
enum class ScreenSleep { Never, System };
enum class LogLevel { Info, Warning, Error };

struct EngineConfig {
    double frameTime = 1.0 / 60.0;
    double stepDelta = 0.02;
    double maxFrameDelta = 1.0 / 3.0;
    // Holds build.json, scenes/, templates/, text/ and config.json.
    std::filesystem::path assetsDir;
    // Further folders of scenes, templates and text (test fixtures); a file in a later one replaces the same
    // file of an earlier one or of assetsDir.
    std::vector<std::filesystem::path> extraAssetDirs;
    // Empty: no saved store file (an in-memory temporary one is used).
    std::filesystem::path savePath;
    // False for a throwaway store that nobody reopens after a crash: commits skip the device syncs.
    bool durableSave = true;
    Platform platform = Platform::Android;
    std::uint32_t seed = 1;
    std::string appIdentifier = "com.furrow.farming";
    // Frames a scene load spends rising to 0.9 before it activates.
    int asyncLoadFrames = 9;
};

struct LogLine {
    LogLevel level;
    std::string text;
    double time;
};

// A part of the engine that plugs into the frame (physics). Called on the main thread.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After every OnStep of one step: advance the simulation and deliver its callbacks.
    virtual void Step(double dt) = 0;
    // An object became active or inactive in the hierarchy (the whole subtree is affected).
    virtual void OnHierarchyActiveChanged(SceneObject* /*go*/, bool /*active*/) {}
    virtual void OnComponentEnabledChanged(Component* /*c*/, bool /*enabled*/) {}
    // A component is about to be freed.
    virtual void OnComponentDestroyed(Component* /*c*/) {}
    // Before the old scene's objects go, and after the new scene's have awoken.
    virtual void OnSceneUnloading() {}
    virtual void OnSceneLoaded() {}
};

// A scene file or template could not be read; nothing of it was applied.
struct LoadError {
    std::string message;  // "file: entry: message"
};

// Input as sampled at the start of a frame; the player injects presses between frames.
struct InputState {
    void PressKey(int code);
    void ReleaseKey(int code);
    void SetAcceleration(float x, float y, float z);
    // Sampled each frame from the pending transitions; only Sample writes them.
    bool down[512] = {};
    bool up[512] = {};
    bool held[512] = {};
    float accel[3] = {0, 0, -1};

private:
    friend class Engine;
    void Sample();
    std::vector<std::pair<int, bool>> pending_;
    bool edges_ = false;  // some key in down or up
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code talks to (one at a time per process; the newest constructed).
    static Engine* Current();
    // Whether the caller runs on the thread that made the newest engine (the main thread). Reads no engine,
    // so any thread may ask, also while an engine is being torn down.
    static bool OnEngineThread() { return std::this_thread::get_id() == engineThread_.load(); }

    const EngineConfig& config() const { return config_; }

    // --- frames --------------------------------------------------------------
    void RunFrame();
    void RunFrames(int n);
    // Runs frames until the scaled clock has advanced by seconds (within 1e-9), or the unscaled
    // clock has, whichever comes first (so a paused game still ends the wait).
    void RunFor(double seconds);
    std::uint64_t frame() const { return frame_; }
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // --- clocks --------------------------------------------------------------
    double now() const { return now_; }
    double unscaledNow() const { return unscaledNow_; }
    double frameDelta() const { return inStep_ ? config_.stepDelta : frameDelta_; }
    double unscaledFrameDelta() const { return unscaledFrameDelta_; }
    double stepDelta() const { return config_.stepDelta; }
    double stepTime() const { return stepTime_; }
    std::uint64_t physicsSteps() const { return physicsSteps_; }
    float timeScale() const { return timeScale_; }
    void SetScale(float s);
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v);

    // --- scenes --------------------------------------------------------------
    // Loads at once, replacing the active scene (persistent objects stay). Returns the error
    // and leaves the running scene alone when the file is bad.
    std::optional<LoadError> LoadSceneNow(std::string_view name);
    std::optional<LoadError> LoadSceneNow(int buildIndex);
    // From game code: applied at the end of the frame. Every load, these and LoadSceneNow, supersedes
    // the loads asked for before it that have not happened yet, asynchronous ones included.
    void RequestLoad(std::string_view name);
    void RequestLoad(int buildIndex);
    SceneLoad* RequestLoadAsync(int buildIndex);
    SceneLoad* RequestLoadAsync(std::string_view name);
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;
    // The root of a template under templates/, loaded on first use; dormant (never awakens).
    SceneObject* Template(std::string_view name, std::optional<LoadError>* error = nullptr);
    std::filesystem::path FindAssetFile(const std::filesystem::path& relative) const;
    std::optional<LoadError> lastLoadError() const { return lastLoadError_; }

    // --- objects -------------------------------------------------------------
    // A new active object in the active scene (or under parent), like `new SceneObject(name)`.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
    void Destroy(Object* obj, float delay = 0);
    void DestroyImmediate(Object* obj);
    void KeepAcrossScenes(SceneObject* go);
    // Called by SceneObject::SetActive and Component::SetEnabled.
    void OnActiveChanged(SceneObject* go, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component* c);
    // Places a new dormant tree in the world: awakens what is active, in tree order.
    void Activate(SceneObject* root);

    // --- named calls and routines -------------------------------------------
    void ScheduleCall(Component* c, std::string_view method, double delay, double rate, bool repeating);
    void CancelCalls(const Component* c, std::string_view method);  // empty name: all
    bool HasPendingCall(const Component* c, std::string_view method) const;
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const Component* owner, RoutineId id);
    void StopAllRoutines(const Component* owner);
    std::size_t routineCount() const;

    // Calls a registered method by name on c, inside the callback boundary. False when c's class
    // has no such method (or a different argument kind).
    bool CallMethod(Component* c, std::string_view method, const MethodArg& arg);

    // --- callback boundary ---------------------------------------------------
    // Runs fn; an empty reference or other failure becomes an error line naming the class, the
    // field and the object, and the frame goes on.
    template <class Fn>
    void Guard(const Component* c, const char* what, Fn&& fn) {
        try {
            fn();
        } catch (const EmptyReferenceError& e) {
            ReportEmpty(c, what, e);
        } catch (const std::exception& e) {
            ReportFailure(c, what, e.what());
        }
    }

    // --- services ------------------------------------------------------------
    Store& store() { return *store_; }
    Trace& trace() { return trace_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    InputState& input() { return input_; }
    void AddSystem(EngineSystem* s);
    void RemoveSystem(EngineSystem* s);
    const std::vector<EngineSystem*>& systems() const { return systems_; }

    // Also the store's messages, which go to stderr as well. Lines logged while the engine was built reach
    // the trace with the first scene load or frame, once whoever watches has subscribed.
    void WriteLog(LogLevel level, std::string_view text);
    const std::vector<LogLine>& logLines() const { return log_; }
    std::vector<std::string>& openedUrls() { return urls_; }
    ScreenSleep screenSleep = ScreenSleep::System;  // the platform's own setting until a scene changes it

    // Assets by kind and name, created on first reference.
    Asset* GetAsset(std::type_index kind, const std::string& name);
    template <class T>
    T* GetAsset(const std::string& name) {
        return static_cast<T*>(GetAsset(std::type_index(typeid(T)), name));
    }
    template <class T>
    static void RegisterAssetKind(std::string kindName);

    // "A/B/C" from a root of the loaded scenes (active first), or a bare name anywhere.
    SceneObject* FindByPath(std::string_view path) const;
    std::vector<SceneObject*> Roots() const;

private:
    friend class SceneLoader;
    struct PendingLoad {
        std::string name;
        int buildIndex = -1;
        SceneLoad* async = nullptr;
        int framesLeft = 0;
    };
    struct AssetKind {
        std::string name;
        std::unique_ptr<Asset> (*create)();
    };

    void ScheduleHooks(Component* c);
    void UnscheduleHooks(Component* c);
    void RunStarts();
    void ApplyDestroys();
    void ApplyPendingLoad();
    void AdvanceAsyncLoad();
    void SupersedeLoads();
    std::optional<LoadError> SwapInScene(std::unique_ptr<Scene> scene);
    void DestroyTree(SceneObject* go);
    void DisableTree(SceneObject* go);
    void DestroyCallbacks(SceneObject* go);
    void FreeObject(Object* obj);
    void StopRoutinesOf(SceneObject* go);
    void ActivateTree(SceneObject* go);
    void DeactivateTree(SceneObject* go);
    void ReportEmpty(const Component* c, const char* what, const EmptyReferenceError& e);
    void ReportFailure(const Component* c, const char* what, const char* message);
    std::optional<LoadError> ReadScene(std::string_view name, int buildIndex, std::unique_ptr<Scene>& out);
    void CompactLists();
    std::unique_ptr<Store> OpenStore(const std::filesystem::path& file);
    void ReplayEarlyLog();
    static std::map<std::type_index, AssetKind>& AssetKinds();
    // Files named relative to the working directory where that is shorter.
    static std::string FileLabel(const std::filesystem::path& file);

    EngineConfig config_;
    std::unique_ptr<Store> store_;
    std::filesystem::path tempStore_;
    Trace trace_;
    MainThreadQueue mainThread_;
    InputState input_;
    std::vector<EngineSystem*> systems_;
    std::unique_ptr<EngineSystem> physics_;
    std::vector<LogLine> log_;
    std::size_t earlyLog_ = 0;
    std::vector<std::string> urls_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> templates_;
    std::vector<std::string> buildList_;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> assets_;

    std::vector<Component*> frames_, steps_, lateFrames_, starts_;
    bool listsDirty_ = false;
    CallScheduler calls_;
    RoutineScheduler routines_;
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::optional<PendingLoad> pendingLoad_;
    std::optional<PendingLoad> asyncLoad_;
    std::vector<std::unique_ptr<SceneLoad>> asyncOps_;
    std::optional<LoadError> lastLoadError_;

    double now_ = 0, unscaledNow_ = 0, frameDelta_ = 0, unscaledFrameDelta_ = 0;
    double stepTime_ = 0, fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0, physicsSteps_ = 0;
    float timeScale_ = 1, masterVolume_ = 1;
    bool inStep_ = false;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
    // Atomic: kits read it from their own threads to learn whether they may bind to this engine.
    static std::atomic<Engine*> current_;
    static std::atomic<std::thread::id> engineThread_;
};

template <class T>
void Engine::RegisterAssetKind(std::string kindName) {
    AssetKinds()[std::type_index(typeid(T))] =
        AssetKind{std::move(kindName), [] { return std::unique_ptr<Asset>(new T()); }};
}

}  // namespace furrow
