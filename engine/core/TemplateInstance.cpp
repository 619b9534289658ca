/*
 * Replaces each "instance" entry in a scene's or template's JSON with a full copy of the named
 * template's object, before any real object is built. ExpandList and ExpandObject walk down to the
 * entries; Expand checks one, and ExpandNamed copies the template, expands what it contains, then
 * applies the entry's changes. The string under "instance" becomes a list of marks, which MarksOf
 * reads back, so a tree must be expanded just once. Templates are cached per TemplateInstance, and
 * failures are thrown as InstanceError naming the place.
 */
#include "engine/core/TemplateInstance.hpp"

#include <algorithm>

namespace furrow {
namespace {

using nlohmann::json;

const std::vector<std::string> kEntryKeys = {"instance", "name",  "tag", "active", "position",
                                             "rotation", "scale", "set", "add",    "remove"};
// What an instance entry or a "set" override may change on an object besides its components. Names stay:
// the template's own references name its objects.
const std::vector<std::string> kObjectKeys = {"tag", "active", "position", "rotation", "scale"};

bool Listed(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text at key, if it is one; compared in place, as paths are resolved for every override.
const std::string* TextAt(const json& object, const char* key) {
    // The result points into the JSON value, so it holds only until that value is changed or
    // moved.
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// The first child of that name wins; later ones of the same name cannot be reached by a path. The
// pointer goes stale when the children list grows or shrinks.
json* ChildNamed(json& parent, std::string_view name) {
    const auto children = parent.find("children");
    if (children == parent.end() || !children->is_array()) return nullptr;
    for (json& ch : *children) {
        const std::string* n = TextAt(ch, "name");
        if (n != nullptr && *n == name) return &ch;
    }
    return nullptr;
}

// The object at a path of names under root; "" is root itself.
json* Find(json& root, std::string_view path) {
    // "Panel/Icon" first finds "Panel" under root, then "Icon" under that. A missing step makes at
    // null, which ends the loop and is returned.
    json* at = &root;
    while (at != nullptr && !path.empty()) {
        const auto slash = path.find('/');
        at = ChildNamed(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

// "Text" is the first Text component, "Text[1]" the second.
json* ComponentOf(json& object, const std::string& key) {
    // For "Text[1]" the bracket is at 4 and the digits are "1", so type is "Text" and index 1. A
    // key without brackets keeps index 0.
    std::string type = key;
    std::size_t index = 0;
    if (const auto open = key.find('['); open != std::string::npos && key.back() == ']') {
        type = key.substr(0, open);
        const std::string digits = key.substr(open + 1, key.size() - open - 2);
        if (digits.empty() || digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return nullptr;
        // At most six digits get here, so stoul neither fails nor overflows.
        index = std::stoul(digits);
    }
    if (!object.contains("components") || !object["components"].is_array()) return nullptr;
    for (json& c : object["components"]) {
        const std::string* t = TextAt(c, "type");
        // The type is compared first, so index counts down only on matching components: for
        // "Text[1]" the first Text lowers it to 0 and the second is returned.
        if (t != nullptr && *t == type && index-- == 0) return &c;
    }
    return nullptr;
}

json& Existing(json& root, const std::string& path, const std::string& at, const std::string& templateName) {
    json* object = Find(root, path);
    if (object == nullptr)
        throw InstanceError{at, "no object " + Quoted(path) + " in template " + Quoted(templateName)};
    return *object;
}

// Paths are handled in list order, each against the tree the earlier removals left. Removing
// "Panel" and then "Panel/Icon" therefore fails on the second.
void Remove(json& root, const json& paths, const std::string& where, const std::string& templateName) {
    if (!paths.is_array()) throw InstanceError{where + " remove", "expects a list of paths"};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string at = where + " remove[" + std::to_string(i) + "]";
        if (!paths[i].is_string() || paths[i].get<std::string>().empty())
            throw InstanceError{at, "expects the path of an object under the template's root"};
        const std::string path = paths[i].get<std::string>();
        const auto slash = path.rfind('/');
        // "Panel/Icon" splits into parent "Panel" and child "Icon". Without a slash the parent is
        // the root, and slash + 1 wraps to 0 below, so the whole path is the child's name.
        json* parent = Find(root, slash == std::string::npos ? "" : std::string_view(path).substr(0, slash));
        json* gone =
            parent == nullptr ? nullptr : ChildNamed(*parent, std::string_view(path).substr(slash + 1));
        if (gone == nullptr)
            throw InstanceError{at, "no object " + Quoted(path) + " in template " + Quoted(templateName)};
        json& list = (*parent)["children"];
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Found by address, as erase needs the index and names may repeat. The loop must end
            // after erasing, since gone then no longer points at the removed child.
            if (&list[k] == gone) {
                list.erase(k);
                break;
            }
        }
    }
}

void Set(json& root, const json& changes, const std::string& where, const std::string& templateName) {
    if (!changes.is_object()) throw InstanceError{where + " set", "expects {PATH: {KEY: VALUE}}"};
    for (const auto& [path, change] : changes.items()) {
        const std::string at = where + " set " + Quoted(path);
        json* object = &Existing(root, path, at, templateName);
        if (!change.is_object()) throw InstanceError{at, "expects {KEY: VALUE}"};
        for (const auto& [key, value] : change.items()) {
            // Object keys are tried before components, and their values replace the template's
            // whole. Anything else must name a component.
            if (Listed(kObjectKeys, key)) {
                (*object)[key] = value;
                continue;
            }
            json* component = ComponentOf(*object, key);
            if (component == nullptr)
                throw InstanceError{at, "no component " + Quoted(key) + " on " + Quoted(path) +
                                            " in template " + Quoted(templateName)};
            // Changing "type" would turn the component into another one while keeping its old
            // fields, so it is refused.
            if (!value.is_object() || value.contains("type"))
                throw InstanceError{at + " " + key, "expects {FIELD: VALUE} without \"type\""};
            // Merges one level deep: fields not mentioned keep the template's values, while a
            // mentioned list or object is replaced entirely.
            for (const auto& [field, v] : value.items()) (*component)[field] = v;
        }
    }
}

// Nothing to expand in or under it: no entry name needs to be made for it.
bool Untouched(const json& object) {
    if (!object.is_object()) return true;
    if (object.contains("instance")) return false;
    const auto children = object.find("children");
    return children == object.end() || !children->is_array();
}

}  // namespace

// Searches from the innermost scope outwards, so when nested templates share a root name the
// nearest one is found.
SceneObject* InstanceScope::FindRoot(const InstanceScope* scope, std::string_view name) {
    for (; scope != nullptr; scope = scope->outer) {
        if (scope->rootName == name) return scope->root;
    }
    return nullptr;
}

// Wraps a plain reader so both kinds share one path: each document is read into a fresh shared
// one, handed over only when reading succeeded.
TemplateInstance::TemplateInstance(Reader read, std::string self)
    : TemplateInstance(
          SharedReader([read = std::move(read)](const std::string& name, std::shared_ptr<const json>& out) {
              auto doc = std::make_shared<json>();
              auto err = read(name, *doc);
              if (!err) out = std::move(doc);
              return err;
          }),
          std::move(self)) {}

TemplateInstance::TemplateInstance(SharedReader read, std::string self) : read_(std::move(read)) {
    // When the file being expanded is itself a template, its name starts the chain, so a template
    // that leads back to it is caught too.
    if (!self.empty()) including_.push_back(std::move(self));
}

void TemplateInstance::ExpandList(json& objects, const std::string& where) {
    if (!objects.is_array()) return;  // the loader names the bad shape
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!Untouched(objects[i])) ExpandObject(objects[i], where + "[" + std::to_string(i) + "]");
    }
}

void TemplateInstance::ExpandObject(json& object, const std::string& where) {
    if (!object.is_object()) return;
    if (object.contains("instance")) {
        Expand(object, where);
        return;
    }
    if (!object.contains("children") || !object["children"].is_array()) return;
    // Builds the place shown in messages, so an entry below an object is named by that object and
    // its child index.
    const std::string here =
        where + " " + (object.contains("name") ? object["name"].dump() : std::string("?"));
    json& children = object["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!Untouched(children[i])) ExpandObject(children[i], here + " children[" + std::to_string(i) + "]");
    }
}

void TemplateInstance::Expand(json& entry, const std::string& where) {
    if (!entry["instance"].is_string()) throw InstanceError{where, "\"instance\" expects a template name"};
    // A copy, not a reference: the entry it comes from is overwritten at the end of ExpandNamed.
    const std::string name = entry["instance"].get<std::string>();
    const std::string here = where + " instance " + Quoted(name);
    for (const auto& [key, value] : entry.items()) {
        if (!Listed(kEntryKeys, key)) throw InstanceError{here, "unknown key " + Quoted(key)};
    }
    try {
        ExpandNamed(entry, name, here);
    } catch (const std::exception& e) {
        // A value of the wrong kind somewhere in the overrides; the entry is as close as it can be named.
        throw InstanceError{here, e.what()};
    }
}

void TemplateInstance::ExpandNamed(json& entry, const std::string& name, const std::string& here) {
    // The list holds the templates now being expanded. If A includes B and B includes A, the
    // second A is found and the message shows "A > B > A". Using one template several times side
    // by side is fine, as its name is taken off after each.
    if (std::find(including_.begin(), including_.end(), name) != including_.end()) {
        std::string chain;
        for (const auto& t : including_) chain += t + " > ";
        throw InstanceError{here, "template " + Quoted(name) + " includes itself (" + chain + name + ")"};
    }
    // Copied because the cached document is shared and must stay as read. Template has already
    // checked that "object" exists, which the const lookup relies on.
    json object = Template(name, here)["object"];
    including_.push_back(name);
    // Nested instances are expanded before the entry's own changes, so "remove", "set" and "add"
    // can reach objects that came from an inner template.
    ExpandObject(object, here);
    including_.pop_back();
    if (!object.is_object()) throw InstanceError{here, "the template's \"object\" must be a JSON object"};
    json marks = json::array();
    const bool named = object.contains("name") && object["name"].is_string();
    // Records the root's name before the entry's "name" can replace it. If template A's root is an
    // instance of B, A's mark comes first and B's marks follow, outermost to innermost.
    marks.push_back(
        {{"template", name}, {"root", named ? object["name"].get<std::string>() : std::string()}});
    if (object.contains("instance")) {
        for (const auto& m : object["instance"]) marks.push_back(m);
    }

    const std::string inside =
        here + " " + (object.contains("name") ? object["name"].dump() : std::string("?"));
    // The order matters: "set" cannot reach a removed object, and neither "remove" nor "set" sees
    // the objects "add" brings in.
    if (entry.contains("remove")) Remove(object, entry["remove"], inside, name);
    if (entry.contains("set")) Set(object, entry["set"], inside, name);
    if (entry.contains("add")) {
        const json& add = entry["add"];
        if (!add.is_object()) throw InstanceError{inside + " add", "expects {PATH: [OBJECT, ...]}"};
        for (const auto& [path, list] : add.items()) {
            const std::string at = inside + " add " + Quoted(path);
            json* parent = &Existing(object, path, at, name);
            if (!list.is_array()) throw InstanceError{at, "expects a list of objects"};
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string item = at + "[" + std::to_string(i) + "]";
                json child = list[i];
                // "index": its place among the children once added (the end when absent or beyond).
                json& children = (*parent)["children"];
                // Indexing a missing "children" creates a null, which is made an empty list so
                // that insert works.
                if (children.is_null()) children = json::array();
                std::size_t index = children.size();
                if (child.is_object() && child.contains("index")) {
                    if (!child["index"].is_number_unsigned())
                        throw InstanceError{item, "\"index\" expects a whole number"};
                    // With three children, index 1 puts the new one second and index 9 puts it
                    // last. Each item sees those inserted before it, so two items with index 0 end
                    // up in reverse order.
                    index = std::min(index, child["index"].get<std::size_t>());
                    // Must go before ExpandObject: "index" is not among the entry keys, so an
                    // added instance still carrying it would be refused as having an unknown key.
                    child.erase("index");
                }
                ExpandObject(child, item);
                children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
            }
        }
    }
    // Applied last, so the entry's own keys win over both the template and a "set" on the root
    // path "".
    for (const char* key : {"name", "tag", "active", "position", "rotation", "scale"}) {
        if (entry.contains(key)) object[key] = entry[key];
    }
    object["instance"] = std::move(marks);
    entry = std::move(object);
}

// The reference points into a document the cache keeps alive, so it stays valid while further
// templates are added. A failed read or a bad shape throws before anything is cached.
const json& TemplateInstance::Template(const std::string& name, const std::string& where) {
    if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
    std::shared_ptr<const json> t;
    if (auto err = read_(name, t)) throw InstanceError{where, "template cannot be loaded: " + err->message};
    if (!t->is_object() || !t->contains("object"))
        throw InstanceError{where, "template " + Quoted(name) + " expects {\"object\": {...}}"};
    return *templates_.emplace(name, std::move(t)).first->second;
}

// Gives an empty list for an object that came from no template, and also for an entry not yet
// expanded, whose "instance" is still a string.
std::vector<TemplateInstance::Mark> TemplateInstance::MarksOf(const json& object) {
    std::vector<Mark> marks;
    if (!object.is_object() || !object.contains("instance") || !object["instance"].is_array()) return marks;
    for (const auto& m : object["instance"])
        marks.push_back(Mark{m.value("template", ""), m.value("root", "")});
    return marks;
}

// The returned pointer refers into scopes_ and inner scopes link to it through outer, so stored
// scopes must stay in place while more are added.
const InstanceScope* TemplateInstance::NewScope(std::string rootName, SceneObject* root,
                                                const InstanceScope* outer) {
    scopes_.push_back(InstanceScope{std::move(rootName), root, outer});
    return &scopes_.back();
}

}  // namespace furrow
