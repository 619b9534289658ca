#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Engine.hpp"

namespace furrow {

class Scene;
struct TypeInfo;

// Reads scene and template files into dormant object trees. Nothing of a bad file is kept.
class SceneLoader {
public:
    // Lists and objects nested deeper than this in a scene or template file are refused.
    static constexpr int kMaxDepth = 100;
    // label is how messages name the file (a path relative to the project where possible).
    static std::optional<LoadError> LoadScene(Engine& engine, const std::filesystem::path& file,
                                              const std::string& label, std::unique_ptr<Scene>& out);
    // Labelled with Engine::FileLabel, which is made only for a message.
    static std::optional<LoadError> LoadScene(Engine& engine, const std::filesystem::path& file,
                                              std::unique_ptr<Scene>& out);
    // A template file holds one "object"; its root becomes the only root of out.
    static std::optional<LoadError> LoadTemplate(Engine& engine, const std::filesystem::path& file,
                                                 const std::string& label, std::unique_ptr<Scene>& out);
    static void SetDormant(SceneObject* go, bool dormant);

    // Raw construction steps for loading and copying: no callbacks, no trace.
    static void SetActiveSelfRaw(SceneObject* go, bool on);
    static void SetEnabledRaw(Component* c, bool on);
    static void AddChildRaw(SceneObject* parent, std::unique_ptr<SceneObject> child);
    static void AttachRaw(SceneObject* go, std::unique_ptr<Component> c, const TypeInfo* type);
    // Room for count more components, so that attaching them moves no list.
    static void ReserveComponentsRaw(SceneObject* go, std::size_t count);

    // templates/NAME.json for an instance, from the same folders as every template; the document may be
    // shared with other loads.
    static std::optional<LoadError> ReadTemplate(Engine& engine, const std::string& name,
                                                 std::shared_ptr<const nlohmann::json>& out);
};

}  // namespace furrow
