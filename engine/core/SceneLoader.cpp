#include "engine/core/SceneLoader.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TemplateInstance.hpp"

namespace furrow {
namespace {

using nlohmann::json;

// Deeper nesting than any scene needs; the limit keeps the recursive object builder and value printer far
// from the end of the stack.
constexpr int kMaxDepth = SceneLoader::kMaxDepth;
constexpr std::size_t kExcerpt = 80;

struct TooDeep {};

// Messages quote the start of long texts only.
std::string Excerpt(std::string text) {
    if (text.size() > kExcerpt) text = text.substr(0, kExcerpt - 3) + "...";
    return text;
}

// The templates being read, outermost first: a template that includes itself would never finish.
std::vector<std::string>& TemplateChain() {
    static std::vector<std::string> chain;
    return chain;
}

// A failure at one entry of the file; the loader adds the file name.
struct EntryError {
    std::string entry;
    std::string message;
};

struct PendingFields {
    Component* component;
    const json* entry;
    std::string where;
    const InstanceScope* scope;
};

class Context : public LoadContext {
public:
    Context(Engine& e, Scene& s) : engine_(e), scene_(s) {}
    // The instance whose entries are being read, if any.
    const InstanceScope* scope = nullptr;

    Object* ResolvePath(const std::string& text) override {
        static constexpr std::string_view kTemplate = "template:";
        if (text.rfind(kTemplate, 0) == 0) {
            const std::string name = text.substr(kTemplate.size());
            std::optional<LoadError> err;
            SceneObject* t = engine_.Template(name, &err);
            if (t == nullptr) throw FieldError("template \"" + name + "\" cannot be loaded" + (err ? ": " + err->message : ""));
            return t;
        }
        std::string path = text;
        std::string type;
        if (const auto colon = text.rfind(':'); colon != std::string::npos) {
            path = text.substr(0, colon);
            type = text.substr(colon + 1);
        }
        const auto slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        SceneObject* go = InstanceScope::FindRoot(scope, rootName);
        if (go == nullptr) go = FindRoot(rootName);
        if (go != nullptr && slash != std::string::npos) go = go->FindChild(path.substr(slash + 1));
        if (go == nullptr) throw FieldError("no object \"" + path + "\"");
        if (type.empty()) return go;
        const TypeInfo* info = Registry::Global().Find(type);
        if (info == nullptr) throw FieldError("unknown type \"" + type + "\" in reference \"" + text + "\"");
        Component* c = go->GetComponent(*info);
        if (c == nullptr) throw FieldError("object \"" + path + "\" has no " + type);
        return c;
    }

    Asset* ResolveAsset(std::type_index kind, const std::string& name) override {
        Asset* a = engine_.GetAsset(kind, name);
        if (a == nullptr) throw FieldError("no asset \"" + name + "\" of kind " + TypeLabelOf(kind));
        return a;
    }

private:
    // By name, built on first use: a search of the roots per reference made large scenes quadratic.
    SceneObject* FindRoot(const std::string& name) {
        if (rootsByName_.empty()) {
            rootsByName_.reserve(scene_.roots().size());
            for (const auto& r : scene_.roots()) rootsByName_.emplace(r->name, r.get());  // the first of a name wins
        }
        const auto it = rootsByName_.find(name);
        return it == rootsByName_.end() ? nullptr : it->second;
    }

    Engine& engine_;
    Scene& scene_;
    std::unordered_map<std::string_view, SceneObject*> rootsByName_;
};

Vector3 VecFrom(const json& j, const std::string& where, const char* what) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        throw EntryError{where, std::string(what) + " expects [x, y, z], got " + detail::Shown(j)};
    try {
        return {detail::NumberFrom<float>(j[0], "a number"), detail::NumberFrom<float>(j[1], "a number"),
                detail::NumberFrom<float>(j[2], "a number")};
    } catch (const FieldError& e) {
        throw EntryError{where, std::string(what) + " " + e.what()};
    }
}

// First pass: objects and components, no field values yet.
std::unique_ptr<SceneObject> BuildObject(const json& j, const std::string& where, std::vector<PendingFields>& pending,
                                         TemplateInstance& instances, const InstanceScope* scope) {
    if (!j.is_object()) throw EntryError{where, "an object must be a JSON object"};
    static const std::vector<std::string> known = {"name", "id", "tag", "active", "position", "rotation",
                                                   "scale", "components", "children", "instance"};
    for (const auto& [k, v] : j.items()) {
        if (std::find(known.begin(), known.end(), k) == known.end())
            throw EntryError{where, "unknown key \"" + k + "\""};
    }
    if (!j.contains("name") || !j["name"].is_string()) throw EntryError{where, "an object needs a \"name\" text"};
    auto go = std::make_unique<SceneObject>(j["name"].get<std::string>());
    SceneLoader::SetDormant(go.get(), true);
    const auto marks = TemplateInstance::MarksOf(j);
    for (auto m = marks.rbegin(); m != marks.rend(); ++m) scope = instances.NewScope(m->rootName, go.get(), scope);
    const std::string here =
        where + (marks.empty() ? "" : " instance \"" + marks.front().templateName + "\"") + " \"" + go->name + "\"";
    if (j.contains("id")) {
        if (!j["id"].is_string()) throw EntryError{here, "\"id\" expects a text"};
        go->stableId = j["id"].get<std::string>();
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) throw EntryError{here, "\"tag\" expects a text"};
        go->tag = j["tag"].get<std::string>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) throw EntryError{here, "\"active\" expects true or false"};
        SceneLoader::SetActiveSelfRaw(go.get(), j["active"].get<bool>());
    }
    Transform* t = go->transform();
    if (j.contains("position")) t->localPosition = VecFrom(j["position"], here, "\"position\"");
    if (j.contains("rotation")) t->localRotation = Quaternion::Euler(VecFrom(j["rotation"], here, "\"rotation\""));
    if (j.contains("scale")) t->localScale = VecFrom(j["scale"], here, "\"scale\"");

    if (j.contains("components")) {
        const json& comps = j["components"];
        if (!comps.is_array()) throw EntryError{here, "\"components\" expects a list"};
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const json& c = comps[i];
            const std::string cw = here + " components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw EntryError{cw, "a component needs a \"type\" text"};
            const std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = Registry::Global().Find(typeName);
            if (type == nullptr) throw EntryError{cw, "unknown type \"" + typeName + "\""};
            if (typeName == "Transform") throw EntryError{cw, "the transform is implicit; use position, rotation, scale"};
            if (!type->create) throw EntryError{cw, "type \"" + typeName + "\" cannot be created"};
            std::unique_ptr<Component> comp = type->create();
            Component* raw = comp.get();
            SceneLoader::AttachRaw(go.get(), std::move(comp), type);
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) throw EntryError{cw + " " + typeName, "\"enabled\" expects true or false"};
                SceneLoader::SetEnabledRaw(raw, c["enabled"].get<bool>());
            }
            pending.push_back(PendingFields{raw, &c, cw + " " + typeName, scope});
        }
    }
    if (j.contains("children")) {
        const json& ch = j["children"];
        if (!ch.is_array()) throw EntryError{here, "\"children\" expects a list"};
        for (std::size_t i = 0; i < ch.size(); ++i) {
            auto child = BuildObject(ch[i], here + " children[" + std::to_string(i) + "]", pending, instances, scope);
            SceneLoader::AddChildRaw(go.get(), std::move(child));
        }
    }
    return go;
}

// Second pass: every object exists, so references resolve regardless of file order.
void LoadFields(std::vector<PendingFields>& pending, Context& ctx) {
    for (auto& p : pending) {
        ctx.scope = p.scope;
        const TypeInfo* type = p.component->typeInfo();
        for (const auto& [key, value] : p.entry->items()) {
            if (key == "type" || key == "enabled") continue;
            const FieldInfo* f = type->FindField(key);
            if (f == nullptr) throw EntryError{p.where, "unknown field \"" + key + "\""};
            try {
                f->load(*p.component, value, ctx);
            } catch (const FieldError& e) {
                throw EntryError{p.where + "." + key, e.what()};
            } catch (const nlohmann::json::exception& e) {
                throw EntryError{p.where + "." + key, Excerpt(e.what())};
            }
        }
    }
}

std::optional<LoadError> ReadJson(const std::filesystem::path& file, const std::string& label, json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return LoadError{label + ": file: cannot be read"};
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    try {
        out = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth) throw TooDeep{};
            return true;
        });
    } catch (const json::parse_error& e) {
        // Name the line, which a person can find; the byte offset is hard to use.
        std::size_t line = 1;
        const std::size_t upto = std::min<std::size_t>(e.byte, text.size());
        for (std::size_t i = 0; i + 1 < upto; ++i) {
            if (text[i] == '\n') ++line;
        }
        return LoadError{label + ": line " + std::to_string(line) + ": syntax error: " + Excerpt(e.what())};
    } catch (const json::exception& e) {
        // A number too large for a double, and the library's other refusals.
        return LoadError{label + ": value: " + Excerpt(e.what())};
    } catch (const TooDeep&) {
        return LoadError{label + ": value: nested deeper than " + std::to_string(kMaxDepth) + " lists and objects"};
    }
    return std::nullopt;
}

}  // namespace

void SceneLoader::SetActiveSelfRaw(SceneObject* go, bool on) { go->activeSelf_ = on; }
void SceneLoader::SetEnabledRaw(Component* c, bool on) { c->enabled_ = on; }
void SceneLoader::AddChildRaw(SceneObject* parent, std::unique_ptr<SceneObject> child) {
    child->parent_ = parent;
    child->scene_ = nullptr;
    parent->children_.push_back(std::move(child));
}
void SceneLoader::AttachRaw(SceneObject* go, std::unique_ptr<Component> c, const TypeInfo* type) {
    go->AttachComponent(std::move(c), type);
}

void SceneLoader::SetDormant(SceneObject* go, bool dormant) {
    go->dormant_ = dormant;
    for (const auto& c : go->children_) SetDormant(c.get(), dormant);
}

std::optional<LoadError> SceneLoader::ReadTemplate(Engine& engine, const std::string& name, json& out) {
    const std::string file = "templates/" + name + ".json";
    const auto path = engine.FindAssetFile(file);
    if (path.empty()) return LoadError{file + ": template: no template named \"" + name + "\""};
    return ReadJson(path, Engine::FileLabel(path), out);
}

std::optional<LoadError> SceneLoader::LoadScene(Engine& engine, const std::filesystem::path& file,
                                                const std::string& label, std::unique_ptr<Scene>& out) {
    json j;
    if (auto err = ReadJson(file, label, j)) return err;
    auto scene = std::make_unique<Scene>();
    std::vector<PendingFields> pending;
    TemplateInstance instances([&engine](const std::string& name, json& t) { return ReadTemplate(engine, name, t); });
    try {
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            throw EntryError{"scene", "expects {\"objects\": [...]}"};
        instances.ExpandList(j["objects"], "objects");
        const json& objs = j["objects"];
        for (std::size_t i = 0; i < objs.size(); ++i)
            scene->AddRoot(BuildObject(objs[i], "objects[" + std::to_string(i) + "]", pending, instances, nullptr));
        Context ctx(engine, *scene);
        LoadFields(pending, ctx);
    } catch (const EntryError& e) {
        return LoadError{label + ": " + e.entry + ": " + e.message};
    } catch (const InstanceError& e) {
        return LoadError{label + ": " + e.entry + ": " + e.message};
    }
    out = std::move(scene);
    return std::nullopt;
}

std::optional<LoadError> SceneLoader::LoadTemplate(Engine& engine, const std::filesystem::path& file,
                                                   const std::string& label, std::unique_ptr<Scene>& out) {
    std::vector<std::string>& chain = TemplateChain();
    if (std::find(chain.begin(), chain.end(), label) != chain.end()) {
        std::string named;
        for (const std::string& t : chain) named += std::filesystem::path(t).stem().string() + " -> ";
        return LoadError{label + ": template: includes itself (" + named + file.stem().string() + ")"};
    }
    chain.push_back(label);
    struct Pop {
        ~Pop() { TemplateChain().pop_back(); }
    } pop;
    json j;
    if (auto err = ReadJson(file, label, j)) return err;
    auto scene = std::make_unique<Scene>();
    std::vector<PendingFields> pending;
    TemplateInstance instances([&engine](const std::string& name, json& t) { return ReadTemplate(engine, name, t); },
                               file.stem().string());
    try {
        if (!j.is_object() || !j.contains("object")) throw EntryError{"template", "expects {\"object\": {...}}"};
        instances.ExpandObject(j["object"], "object");
        scene->AddRoot(BuildObject(j["object"], "object", pending, instances, nullptr));
        Context ctx(engine, *scene);
        LoadFields(pending, ctx);
    } catch (const EntryError& e) {
        return LoadError{label + ": " + e.entry + ": " + e.message};
    } catch (const InstanceError& e) {
        return LoadError{label + ": " + e.entry + ": " + e.message};
    }
    out = std::move(scene);
    return std::nullopt;
}

}  // namespace furrow
