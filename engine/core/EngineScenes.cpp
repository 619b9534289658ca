/*
 * Finds scene and template files, reads them and replaces the running scene. Scene loads go
 * through ReadScene and then SwapInScene, so a file that cannot be read leaves the running scene
 * in place. LoadSceneNow does both at once, while the RequestLoad calls only fill pendingLoad_ or
 * asyncLoad_, which ApplyPendingLoad and AdvanceAsyncLoad take up later. An accepted request calls
 * SupersedeLoads first, so it replaces whatever waited in either slot. Templates are kept in
 * templates_ after their first successful read.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>

#include "engine/core/Registry.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/core/SceneObject.hpp"

namespace furrow {

// Scene loads (at once, at the end of the frame, asynchronous) and templates.


std::filesystem::path Engine::FindAssetFile(const std::filesystem::path& relative) const {
    // A later folder's file replaces an earlier one's, so one file can be tried without copying the rest.
    std::error_code ec;
    for (auto d = config_.extraAssetDirs.rbegin(); d != config_.extraAssetDirs.rend(); ++d) {
        // With the error code passed in, a folder that cannot be examined counts as not having the
        // file instead of throwing.
        if (auto p = *d / relative; std::filesystem::exists(p, ec)) return p;
    }
    if (auto p = config_.assetsDir / relative; std::filesystem::exists(p, ec)) return p;
    return {};
}

int Engine::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name) return static_cast<int>(i);
    }
    // ReadScene stores this -1 as the scene's buildIndex when its name is not in the build list.
    return -1;
}

std::optional<LoadError> Engine::ReadScene(std::string_view name, int buildIndex, std::unique_ptr<Scene>& out) {
    ReplayEarlyLog();
    const std::string file = "scenes/" + std::string(name) + ".json";
    const auto path = FindAssetFile(file);
    if (path.empty()) return LoadError{file + ": scene: no scene named \"" + std::string(name) + "\""};
    if (auto err = SceneLoader::LoadScene(*this, path, out)) return err;
    out->name = std::string(name);
    // A caller that knows only the name passes -1 and the index is looked up; with a name listed
    // twice that lookup gives the first position.
    out->buildIndex = buildIndex >= 0 ? buildIndex : BuildIndexOf(name);
    out->path = path.string();
    return std::nullopt;
}

std::optional<LoadError> Engine::SwapInScene(std::unique_ptr<Scene> scene) {
    // Systems hear of the unloading while the old objects still exist, so they can still look at
    // them.
    for (EngineSystem* s : systems_) s->OnSceneUnloading();
    while (!active_->roots().empty()) DestroyImmediate(active_->roots().front().get());
    routines_.FreeStopped();
    active_ = std::move(scene);
    lastLoadError_.reset();
    if (trace_.Listening())
        trace_.Emit(TraceEvent{TraceKind::SceneLoaded, now_, active_->name, {},
                               static_cast<double>(active_->buildIndex), true, nullptr});
    // From a snapshot: OnCreate may instantiate new roots or move its root to the persistent scene.
    std::vector<Ref<SceneObject>> loaded;
    loaded.reserve(active_->roots().size());
    // Ref rather than a plain pointer, because activating one root may destroy another that is
    // still waiting in this list.
    for (const auto& r : active_->roots()) loaded.emplace_back(r.get());
    for (const auto& ref : loaded) {
        SceneObject* r = ref.get();
        // A root that an earlier OnCreate destroyed reads as null, and one that is no longer
        // dormant has been activated already; both are passed over.
        if (r != nullptr && r->dormant_) Activate(r);
    }
    for (EngineSystem* s : systems_) s->OnSceneLoaded();
    return std::nullopt;
}

// The load asked for last is the one that happens: going back while a level loads must stay back. A dropped
// asynchronous load reports done without its scene ever activating.
void Engine::SupersedeLoads() {
    pendingLoad_.reset();
    if (asyncLoad_) asyncLoad_->async->done = true;
    asyncLoad_.reset();
}

std::optional<LoadError> Engine::LoadSceneNow(std::string_view name) {
    Engine* saved = current_;
    current_ = this;
    // Waiting loads are dropped even if the read below then fails.
    SupersedeLoads();
    std::unique_ptr<Scene> scene;
    auto err = ReadScene(name, -1, scene);
    if (err) {
        WriteLog(LogLevel::Error, err->message);
        lastLoadError_ = err;
    } else {
        SwapInScene(std::move(scene));
    }
    // With no engine current before the call, this one stays current afterwards; otherwise the
    // previous one is put back.
    current_ = saved == nullptr ? this : saved;
    return err;
}

std::optional<LoadError> Engine::LoadSceneNow(int buildIndex) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. A bad index
    // returns before SupersedeLoads, so loads already waiting stay.
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        LoadError err{"build.json: scenes: build index " + std::to_string(buildIndex) + " is not in the build list"};
        WriteLog(LogLevel::Error, err.message);
        lastLoadError_ = err;
        return err;
    }
    return LoadSceneNow(buildList_[static_cast<std::size_t>(buildIndex)]);
}

void Engine::RequestLoad(std::string_view name) {
    SupersedeLoads();
    // The name is not checked here; an unknown one is reported when ApplyPendingLoad tries to read
    // it.
    pendingLoad_ = PendingLoad{std::string(name), -1, nullptr, 0};
}

void Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        WriteLog(LogLevel::Error, "Scene with build index " + std::to_string(buildIndex) +
                                 " couldn't be loaded because it is not in the build list");
        return;
    }
    SupersedeLoads();
    pendingLoad_ = PendingLoad{buildList_[static_cast<std::size_t>(buildIndex)], buildIndex, nullptr, 0};
}

// asyncOps_ owns the returned operation, so the caller must not delete it. A bad index still
// yields an operation, already done, and leaves earlier requests waiting.
SceneLoad* Engine::RequestLoadAsync(int buildIndex) {
    asyncOps_.push_back(std::make_unique<SceneLoad>());
    SceneLoad* op = asyncOps_.back().get();
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        WriteLog(LogLevel::Error, "Scene with build index " + std::to_string(buildIndex) +
                                 " couldn't be loaded because it is not in the build list");
        op->done = true;
        return op;
    }
    SupersedeLoads();
    asyncLoad_ = PendingLoad{buildList_[static_cast<std::size_t>(buildIndex)], buildIndex, op,
                             std::max(1, config_.asyncLoadFrames)};
    return op;
}

SceneLoad* Engine::RequestLoadAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    // A name outside the build list may still have a scene file, so it is queued with index -1 and
    // a missing file shows up only when it is read.
    if (index < 0) {
        asyncOps_.push_back(std::make_unique<SceneLoad>());
        SceneLoad* op = asyncOps_.back().get();
        SupersedeLoads();
        asyncLoad_ = PendingLoad{std::string(name), -1, op, std::max(1, config_.asyncLoadFrames)};
        return op;
    }
    return RequestLoadAsync(index);
}

void Engine::AdvanceAsyncLoad() {
    if (!asyncLoad_) return;
    PendingLoad& p = *asyncLoad_;
    if (p.framesLeft > 0) {
        --p.framesLeft;
        const int total = std::max(1, config_.asyncLoadFrames);
        // With asyncLoadFrames at 3, successive calls give 0.3, 0.6 and 0.9. The file is not read
        // during this countdown; that happens in a later call, once activateWhenReady is set.
        p.async->progress = 0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total);
        return;
    }
    if (!p.async->activateWhenReady) return;
    // p refers into asyncLoad_, so it is copied before the reset. The slot must be empty before
    // the swap, because an OnCreate may request another load, which would otherwise mark this
    // operation done early and then be wiped.
    PendingLoad done = p;
    asyncLoad_.reset();
    std::unique_ptr<Scene> scene;
    if (auto err = ReadScene(done.name, done.buildIndex, scene)) {
        WriteLog(LogLevel::Error, err->message);
        lastLoadError_ = err;
        // A failed load also ends as done, with progress left short of 1, so code waiting on done
        // does not wait forever.
        done.async->done = true;
        return;
    }
    SwapInScene(std::move(scene));
    done.async->progress = 1.0f;
    done.async->done = true;
}

void Engine::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    PendingLoad p = *pendingLoad_;
    // Emptied before the swap so that a load requested by the new scene's own objects is kept for
    // the next call.
    pendingLoad_.reset();
    std::unique_ptr<Scene> scene;
    if (auto err = ReadScene(p.name, p.buildIndex, scene)) {
        WriteLog(LogLevel::Error, err->message);
        lastLoadError_ = err;
        return;
    }
    SwapInScene(std::move(scene));
}

// The returned root belongs to the scene held in templates_. A failure is not remembered, so the
// next call looks for the file again; *error is written only on failure.
SceneObject* Engine::Template(std::string_view name, std::optional<LoadError>* error) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second->roots().front().get();
    const std::string file = "templates/" + std::string(name) + ".json";
    const auto path = FindAssetFile(file);
    LoadError err;
    if (path.empty()) {
        err = LoadError{file + ": template: no template named \"" + std::string(name) + "\""};
    } else {
        std::unique_ptr<Scene> scene;
        if (auto e = SceneLoader::LoadTemplate(*this, path, FileLabel(path), scene)) {
            err = *e;
        } else {
            scene->name = std::string(name);
            // Taken before the scene is moved into the map; moving the unique_ptr does not move
            // the object.
            SceneObject* root = scene->roots().front().get();
            templates_.emplace(std::string(name), std::move(scene));
            return root;
        }
    }
    if (error != nullptr) *error = err;
    return nullptr;
}

}  // namespace furrow
