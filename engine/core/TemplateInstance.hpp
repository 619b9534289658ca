#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.hpp"

namespace furrow {

class SceneObject;

// A failure at one entry of a scene or template file, named by its path in the file.
struct InstanceError {
    std::string entry;
    std::string message;
};

// Where the references of an instance's own entries resolve: a path whose first name is the template
// root's own name means the instance's root, the innermost instance first.
struct InstanceScope {
    std::string rootName;
    SceneObject* root = nullptr;
    const InstanceScope* outer = nullptr;

    static SceneObject* FindRoot(const InstanceScope* scope, std::string_view name);
};

// Instances of templates in scene and template files: an entry {"instance": NAME, ...overrides} becomes the
// template's object with the overrides applied (see engine/core/README.md). Expansion happens on the JSON,
// inner instances first, before any object is built; an expanded object keeps "instance" as a list of marks
// (MarksOf) so the loader can name the template in messages and scope its references.
class TemplateInstance {
public:
    // Reads templates/NAME.json; the message names the file and the entry.
    using Reader = std::function<std::optional<LoadError>(const std::string& name, nlohmann::json& out)>;
    // The same, handing over a document that may be shared with other loads (it is only read).
    using SharedReader =
        std::function<std::optional<LoadError>(const std::string& name, std::shared_ptr<const nlohmann::json>& out)>;

    // self: the template being loaded, if any, so that it cannot include itself.
    explicit TemplateInstance(Reader read, std::string self = {});
    explicit TemplateInstance(SharedReader read, std::string self = {});

    // Expands every instance in a file's list of objects, or in one object. Throws InstanceError.
    void ExpandList(nlohmann::json& objects, const std::string& where);
    void ExpandObject(nlohmann::json& object, const std::string& where);

    // What an expanded object was made from: a template, and the template that one is a variant of, and so
    // on.
    struct Mark {
        std::string templateName;
        std::string rootName;  // the template root's own name
    };
    static std::vector<Mark> MarksOf(const nlohmann::json& object);

    // Scopes live as long as this expander (the loader's references to them end with the load).
    const InstanceScope* NewScope(std::string rootName, SceneObject* root, const InstanceScope* outer);

private:
    void Expand(nlohmann::json& entry, const std::string& where);
    void ExpandNamed(nlohmann::json& entry, const std::string& name, const std::string& here);
    const nlohmann::json& Template(const std::string& name, const std::string& where);

    SharedReader read_;
    std::vector<std::string> including_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
    std::deque<InstanceScope> scopes_;
};

}  // namespace furrow
