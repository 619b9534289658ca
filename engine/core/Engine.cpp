/*
 * Builds and tears down the engine, and holds its input sampling, asset cache and log. The
 * constructor makes the engine current before it registers types, opens the store and creates
 * physics, so code run by those steps can already reach it. Assets are made on first request and
 * stay in assets_ until the destructor. Failures caught by Guard arrive at ReportEmpty or
 * ReportFailure, which name the class and object and hand the line to WriteLog.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/EngineTypes.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/store/Store.hpp"

namespace furrow {
std::atomic<Engine*> Engine::current_{nullptr};
std::atomic<std::thread::id> Engine::engineThread_{};

std::string Engine::FileLabel(const std::filesystem::path& file) {
    // Messages name files relative to the working directory where that is shorter.
    std::error_code ec;
    auto rel = std::filesystem::relative(file, std::filesystem::current_path(ec), ec);
    // A relative path that starts with ".." leads out of the working directory, so the path is
    // then shown as it was given.
    if (!ec && !rel.empty() && rel.native().rfind("..", 0) != 0) return rel.string();
    return file.string();
}

namespace detail {
// Both clocks read zero while no engine is current, so callers need no check of their own.
double ScaledNow() { return Engine::Current() == nullptr ? 0.0 : Engine::Current()->now(); }
double RealNow() { return Engine::Current() == nullptr ? 0.0 : Engine::Current()->unscaledNow(); }
}  // namespace detail

// ---------------------------------------------------------------------------- input

void InputState::PressKey(int code) { pending_.emplace_back(code, true); }
void InputState::ReleaseKey(int code) { pending_.emplace_back(code, false); }
void InputState::SetAcceleration(float x, float y, float z) {
    accel[0] = x;
    accel[1] = y;
    accel[2] = z;
}
void InputState::Sample() {
    // Nothing queued and no key went down or up last frame: every key reads as it does.
    if (pending_.empty() && !edges_) return;
    // down and up describe a single frame, so they are cleared before new transitions are applied;
    // held carries over.
    std::fill(std::begin(down), std::end(down), false);
    std::fill(std::begin(up), std::end(up), false);
    edges_ = false;
    if (pending_.empty()) return;
    // One transition per key per frame, so a press and release queued together span two frames.
    std::size_t used = 0;
    bool touched[512] = {};
    for (; used < pending_.size(); ++used) {
        const auto [code, press] = pending_[used];
        // A code outside the arrays is skipped but still counted in used, so it leaves the queue
        // with the rest.
        if (code < 0 || code >= 512) continue;
        const auto k = static_cast<std::size_t>(code);
        // Stopping here, not skipping ahead, keeps the order across keys. With press A, release A,
        // press B queued, this frame shows A down, and the next shows A up and B down.
        if (touched[k]) break;
        touched[k] = true;
        if (press && !held[k]) down[k] = edges_ = true;
        if (!press && held[k]) up[k] = edges_ = true;
        held[k] = press;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

// ---------------------------------------------------------------------------- life

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    engineThread_ = std::this_thread::get_id();
    // Room for a long session's log up front, so a line mid-game rarely moves the list.
    log_.reserve(1024);
    // Engines nest: each remembers the one it replaced, and the destructor puts that one back.
    previous_ = current_;
    current_ = this;
    // The registry is global and outlives the engine, so the types are registered once per
    // process.
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterEngineTypes(Registry::Global());
    }
    Random::InitState(config_.seed);
    std::filesystem::path save = config_.savePath;
    if (save.empty()) {
        // The process id and this engine's address keep the names of engines alive at the same
        // time apart.
        tempStore_ = std::filesystem::temp_directory_path() /
                     ("furrow-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".db");
        save = tempStore_;
    }
    store_ = OpenStore(save);

    const auto buildFile = config_.assetsDir / "build.json";
    if (std::filesystem::exists(buildFile)) {
        std::ifstream in(buildFile);
        try {
            const auto j = nlohmann::json::parse(in);
            for (const auto& s : j.at("scenes")) buildList_.push_back(s.get<std::string>());
        } catch (const std::exception& e) {
            // A malformed list does not stop the engine: the error is logged, and scene names read
            // before it stay in buildList_.
            WriteLog(LogLevel::Error, FileLabel(buildFile) + ": build list: " + e.what());
        }
    }
    active_ = std::make_unique<Scene>();
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "KeepAcrossScenes";
    persistent_->persistent = true;
    frames_.reserve(512);
    steps_.reserve(256);
    lateFrames_.reserve(256);
    starts_.reserve(256);
    destroyQueue_.reserve(64);
    // Every scene has physics, as on the phone; the world rebuilds itself per scene.
    physics_ = CreatePhysicsWorld(*this);
    AddSystem(physics_.get());
    // Marks how many lines were logged before anyone could subscribe to the trace.
    earlyLog_ = log_.size();
}

Engine::~Engine() {
    // Code run during teardown may ask for Current(), so it must get this engine even if another
    // was current until now.
    current_ = this;
    routines_.DestroyAll();
    calls_.Clear();
    // Reads roots() afresh each time instead of iterating, since destroying an object changes the
    // list.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        while (!s->roots().empty()) DestroyImmediate(s->roots().back().get());
    }
    // Callbacks run by the destruction above may have started new routines, so they are cleared a
    // second time.
    routines_.DestroyAll();
    templates_.clear();
    if (physics_) {
        // Taken out of systems_ before it is freed, so that no dangling pointer stays there.
        // Physics outlasts the objects because systems are told of destroyed components.
        RemoveSystem(physics_.get());
        physics_.reset();
    }
    assets_.clear();
    store_.reset();
    if (!tempStore_.empty()) {
        // The store is closed before its files are removed, and the error code keeps a failed
        // removal from throwing out of the destructor.
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(tempStore_.string() + suffix, ec);
    }
    current_ = previous_;
}

Engine* Engine::Current() { return current_; }

void Engine::AddSystem(EngineSystem* s) { systems_.push_back(s); }
void Engine::RemoveSystem(EngineSystem* s) { std::erase(systems_, s); }

// ---------------------------------------------------------------------------- assets

std::map<std::type_index, Engine::AssetKind>& Engine::AssetKinds() {
    // A function-local static exists from its first use, so kinds can be registered before any
    // engine is built.
    static std::map<std::type_index, AssetKind> kinds;
    return kinds;
}

Asset* Engine::GetAsset(std::type_index kind, const std::string& name) {
    const auto key = std::make_pair(kind, name);
    // The key holds kind and name, so a text and a clip may share a name. Failed lookups are not
    // stored, so a text file that appears later is still found.
    if (auto it = assets_.find(key); it != assets_.end()) return it->second.get();
    std::unique_ptr<Asset> a;
    if (kind == std::type_index(typeid(TextAsset))) {
        const auto path = FindAssetFile("text/" + name + ".txt");
        if (path.empty()) return nullptr;
        auto t = std::make_unique<TextAsset>();
        std::ifstream in(path, std::ios::binary);
        t->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        a = std::move(t);
    } else {
        auto it = AssetKinds().find(kind);
        if (it == AssetKinds().end()) return nullptr;
        a = it->second.create();
    }
    a->name = name;
    // Taken before the move, which leaves a null.
    Asset* raw = a.get();
    assets_.emplace(key, std::move(a));
    return raw;
}

// ---------------------------------------------------------------------------- log

void Engine::WriteLog(LogLevel level, std::string_view text) {
    log_.push_back(LogLine{level, std::string(text), now_});
    if (trace_.Listening()) {
        // Indexed by LogLevel, so the order must match that enum.
        static constexpr std::string_view names[] = {"info", "warning", "error"};
        trace_.Emit(TraceEvent{TraceKind::Log, now_, names[static_cast<int>(level)], text, 0, true, nullptr});
    }
}

void Engine::ReportEmpty(const Component* c, const char* what, const EmptyReferenceError& e) {
    std::string field = "a reference";
    std::string cls = "?";
    std::string obj = "?";
    if (c != nullptr) {
        if (c->typeInfo_ != nullptr) {
            cls = c->typeInfo_->name;
            for (const FieldInfo& f : c->typeInfo_->fields) {
                // The exception carries the address of the empty reference; the registered field
                // at that address gives its name. A reference that is no registered field stays "a
                // reference". A full line reads: empty reference: AudioSource.clip on Farm/Radio
                // (in OnEnable).
                if (f.address(*c) == e.where()) field = f.name;
            }
        }
        if (c->sceneObject_ != nullptr) obj = c->sceneObject_->Path();
    }
    WriteLog(LogLevel::Error, "empty reference: " + cls + "." + field + " on " + obj + " (in " + what + ")");
}

// Without a component, class and object both read "?", so a failure is logged even when its source
// is unknown.
void Engine::ReportFailure(const Component* c, const char* what, const char* message) {
    std::string cls = "?";
    std::string obj = "?";
    if (c != nullptr) {
        if (c->typeInfo_ != nullptr) cls = c->typeInfo_->name;
        if (c->sceneObject_ != nullptr) obj = c->sceneObject_->Path();
    }
    WriteLog(LogLevel::Error, std::string("Exception in ") + cls + " on \"" + obj + "\" (in " + what + "): " + message);
}

}  // namespace furrow
