#include "engine/core/SceneLoader.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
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

// The memory of a scene document, given out in order and taken back in one piece: a scene of many roots
// left millions of small blocks to free one by one, and the allocator's later sweep over them cost more
// than reading the file. Its blocks stay for the next load on the thread, whose pages are then in place.
class LoadArena {
public:
    LoadArena() = default;
    LoadArena(const LoadArena&) = delete;
    LoadArena& operator=(const LoadArena&) = delete;

    void* Allocate(std::size_t size, std::size_t align) {
        for (;;) {
            const auto at = (reinterpret_cast<std::uintptr_t>(at_) + align - 1) & ~(align - 1);
            if (at_ != nullptr && at + size <= reinterpret_cast<std::uintptr_t>(end_)) {
                at_ = reinterpret_cast<std::byte*>(at + size);
                return reinterpret_cast<void*>(at);
            }
            Next(size + align);
        }
    }

    // The load in progress on this thread, if any.
    static LoadArena*& Current() {
        thread_local LoadArena* current = nullptr;
        return current;
    }

    // Every block free again; kept unless a very large scene made them more than is worth holding on to.
    void Rewind() {
        std::size_t held = 0;
        for (const Block& b : blocks_) held += b.size;
        if (held > kKeep) blocks_.clear();
        used_ = 0;
        at_ = end_ = nullptr;
    }

private:
    static constexpr std::size_t kFirst = 256 * 1024;
    static constexpr std::size_t kKeep = 64 * 1024 * 1024;

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };

    void Next(std::size_t atLeast) {
        if (used_ == blocks_.size() || blocks_[used_].size < atLeast) {
            const std::size_t size = std::max(atLeast, blocks_.empty() ? kFirst : 2 * blocks_.back().size);
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(used_),
                           Block{std::make_unique_for_overwrite<std::byte[]>(size), size});
        }
        at_ = blocks_[used_].bytes.get();
        end_ = at_ + blocks_[used_].size;
        ++used_;
    }

    std::vector<Block> blocks_;
    std::size_t used_ = 0;  // blocks given out since the last rewind
    std::byte* at_ = nullptr;
    std::byte* end_ = nullptr;
};

// A file's text in the load's arena, grown without a string's filling of every byte first.
class ArenaText {
public:
    std::size_t size() const { return size_; }
    char* data() { return data_; }
    const char* data() const { return data_; }
    void resize(std::size_t n) {
        if (n > capacity_) {
            const std::size_t capacity = std::max(n, 2 * capacity_);
            auto* grown = static_cast<char*>(LoadArena::Current()->Allocate(capacity, 1));
            std::copy(data_, data_ + size_, grown);
            data_ = grown;
            capacity_ = capacity;
        }
        size_ = n;
    }
    operator std::string_view() const { return {data_, size_}; }  // NOLINT: read as the text it holds

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// A value of a plain scene file in the load's arena, sixteen bytes: texts without escapes are the file's
// own bytes, and an object's members are kept sorted by key, the last of a key winning, as the library's
// document keeps them. Reads as much of the library's document interface as the loader uses.
class PlainValue {
public:
    using value_t = json::value_t;

    class Iterator {
    public:
        Iterator(const PlainValue* at, std::size_t step) : at_(at), step_(step) {}
        std::string_view key() const { return at_->text(); }
        const PlainValue& value() const { return at_[step_ - 1]; }
        const PlainValue& operator*() const { return value(); }
        const PlainValue* operator->() const { return &value(); }
        Iterator& operator++() {
            at_ += step_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const PlainValue* at_;
        std::size_t step_;  // 2 over an object's keys and values, 1 over a list's items
    };

    PlainValue() : kind_(value_t::null), count_(0), items_(nullptr) {}
    static PlainValue Text(const char* text, std::uint32_t size) {
        return Of(value_t::string, size, &PlainValue::text_, text);
    }
    static PlainValue Boolean(bool b) { return Of(value_t::boolean, 0, &PlainValue::boolean_, b); }
    static PlainValue Integer(json::number_integer_t i) {
        return Of(value_t::number_integer, 0, &PlainValue::integer_, i);
    }
    static PlainValue Unsigned(json::number_unsigned_t u) {
        return Of(value_t::number_unsigned, 0, &PlainValue::unsigned_, u);
    }
    static PlainValue Float(json::number_float_t d) { return Of(value_t::number_float, 0, &PlainValue::float_, d); }
    // count items, or count keys each followed by its value.
    static PlainValue List(value_t kind, const PlainValue* items, std::uint32_t count) {
        return Of(kind, count, &PlainValue::items_, items);
    }

    value_t type() const { return kind_; }
    bool is_object() const { return kind_ == value_t::object; }
    bool is_array() const { return kind_ == value_t::array; }
    bool is_string() const { return kind_ == value_t::string; }
    bool is_boolean() const { return kind_ == value_t::boolean; }
    bool is_number() const {
        return kind_ == value_t::number_integer || kind_ == value_t::number_unsigned || kind_ == value_t::number_float;
    }
    // As the library counts: the members of an object or list, none for null, one for anything else.
    std::size_t size() const { return is_object() || is_array() ? count_ : kind_ == value_t::null ? 0 : 1; }
    bool empty() const { return size() == 0; }
    const PlainValue& operator[](std::size_t i) const { return items_[i]; }
    const PlainValue& front() const { return items_[0]; }
    Iterator begin() const { return {items_, is_object() ? 2u : 1u}; }
    Iterator end() const { return {items_ + (is_object() ? 2 * count_ : is_array() ? count_ : 0), is_object() ? 2u : 1u}; }
    Iterator find(std::string_view key) const {
        if (!is_object()) return end();
        for (auto it = begin(); it != end(); ++it) {
            if (it.key() == key) return it;
        }
        return end();
    }
    std::string_view text() const { return {text_, count_}; }
    template <class T>
    T get() const {
        static_assert(std::is_same_v<T, bool>);
        return boolean_;
    }
    json::number_integer_t integer() const { return integer_; }
    json::number_unsigned_t whole() const { return unsigned_; }
    json::number_float_t real() const { return float_; }

private:
    PlainValue(value_t kind, std::uint32_t count) : kind_(kind), count_(count), items_(nullptr) {}
    template <class T>
    static PlainValue Of(value_t kind, std::uint32_t count, T PlainValue::*member, T value) {
        PlainValue v(kind, count);
        v.*member = value;
        return v;
    }

    value_t kind_;
    std::uint32_t count_;  // a text's bytes, an object's members, a list's items
    union {
        const char* text_;
        const PlainValue* items_;
        bool boolean_;
        json::number_integer_t integer_;
        json::number_unsigned_t unsigned_;
        json::number_float_t float_;
    };
};

// This thread's arena, current while this lives. A load within a load (a template that a reference names)
// goes on in the outer load's arena, which is rewound when the outer load ends.
class ArenaUse {
public:
    ArenaUse() : outer_(LoadArena::Current()) {
        thread_local LoadArena kept;
        if (outer_ == nullptr) LoadArena::Current() = &kept;
    }
    ~ArenaUse() {
        if (outer_ != nullptr) return;
        LoadArena::Current()->Rewind();
        LoadArena::Current() = nullptr;
    }
    ArenaUse(const ArenaUse&) = delete;
    ArenaUse& operator=(const ArenaUse&) = delete;

private:
    LoadArena* outer_;
};

std::string_view Text(const json& j) { return j.get_ref<const std::string&>(); }
std::string_view Text(const PlainValue& v) { return v.text(); }

// The library's own document of a value, for field loaders and messages.
const json& AsLibrary(const json& j) { return j; }
json AsLibrary(const PlainValue& v) {
    switch (v.type()) {
        case json::value_t::object: {
            json out(json::value_t::object);
            auto& members = out.get_ref<json::object_t&>();
            for (auto it = v.begin(); it != v.end(); ++it)
                members.emplace_hint(members.end(), std::string(it.key()), AsLibrary(it.value()));
            return out;
        }
        case json::value_t::array: {
            json out(json::value_t::array);
            auto& items = out.get_ref<json::array_t&>();
            items.reserve(v.size());
            for (const PlainValue& item : v) items.push_back(AsLibrary(item));
            return out;
        }
        case json::value_t::string: return json(std::string(v.text()));
        case json::value_t::boolean: return json(v.get<bool>());
        case json::value_t::number_integer: return json(v.integer());
        case json::value_t::number_unsigned: return json(v.whole());
        case json::value_t::number_float: return json(v.real());
        default: return json();  // the plain reader makes nothing else
    }
}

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

// Where an object is in the file, put into words only for a message: a load of many objects made and
// dropped several texts per object. Points into the document, which outlives the load.
struct Where {
    const Where* parent = nullptr;  // the object whose child this is; none for a root
    const char* list = "objects";   // a root's list, "object" for a template's single root
    bool indexed = true;
    std::size_t index = 0;
    bool instanced = false;
    std::string_view templateName;  // the instance it was made from
    std::string_view name;

    // The entry before its name is known: objects[2], ... children[0].
    std::string Entry() const {
        if (parent != nullptr) return parent->Object() + " children[" + std::to_string(index) + "]";
        return indexed ? std::string(list) + "[" + std::to_string(index) + "]" : std::string(list);
    }
    std::string Object() const {
        return Entry() + (instanced ? " instance \"" + std::string(templateName) + "\"" : std::string()) + " \"" +
               std::string(name) + "\"";
    }
    std::string Component(std::size_t i) const { return Object() + " components[" + std::to_string(i) + "]"; }
};

template <class J>
struct PendingFields {
    Component* component;
    const J* entry;
    const Where* object;
    std::size_t index;  // among the object's components
    std::string_view typeName;
    const InstanceScope* scope;

    std::string where() const { return object->Component(index) + " " + std::string(typeName); }
};

// Every Where of one load, at stable addresses.
using WhereList = std::deque<Where>;

class Context : public LoadContext {
public:
    Context(Engine& e, Scene& s) : engine_(e), scene_(s) {}
    // The instance whose entries are being read, if any.
    const InstanceScope* scope = nullptr;

    Object* ResolvePath(const std::string& text) override {
        static constexpr std::string_view kTemplate = "template:";
        const std::string_view view(text);
        if (view.starts_with(kTemplate)) {
            const std::string name(view.substr(kTemplate.size()));
            std::optional<LoadError> err;
            SceneObject* t = engine_.Template(name, &err);
            if (t == nullptr) throw FieldError("template \"" + name + "\" cannot be loaded" + (err ? ": " + err->message : ""));
            return t;
        }
        std::string_view path = view;
        std::string_view type;
        if (const auto colon = view.rfind(':'); colon != std::string_view::npos) {
            path = view.substr(0, colon);
            type = view.substr(colon + 1);
        }
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        SceneObject* go = InstanceScope::FindRoot(scope, rootName);
        if (go == nullptr) go = FindRoot(rootName);
        if (go != nullptr && slash != std::string_view::npos) go = go->FindChild(path.substr(slash + 1));
        if (go == nullptr) throw FieldError("no object \"" + std::string(path) + "\"");
        if (type.empty()) return go;
        const TypeInfo* info = Registry::Global().Find(type);
        if (info == nullptr) throw FieldError("unknown type \"" + std::string(type) + "\" in reference \"" + text + "\"");
        Component* c = go->GetComponent(*info);
        if (c == nullptr) throw FieldError("object \"" + std::string(path) + "\" has no " + std::string(type));
        return c;
    }

    Asset* ResolveAsset(std::type_index kind, const std::string& name) override {
        Asset* a = engine_.GetAsset(kind, name);
        if (a == nullptr) throw FieldError("no asset \"" + name + "\" of kind " + TypeLabelOf(kind));
        return a;
    }

private:
    // By name, built on first use: a search of the roots per reference made large scenes quadratic. One
    // flat table of hashes and roots, probed in place: a node per name cost cache misses per reference.
    struct RootSlot {
        std::size_t hash = 0;
        SceneObject* root = nullptr;
    };

    SceneObject* FindRoot(std::string_view name) {
        if (!rootsBuilt_) BuildRoots();
        const std::size_t hash = std::hash<std::string_view>{}(name);
        for (std::size_t i = hash & rootMask_;; i = (i + 1) & rootMask_) {
            const RootSlot& s = rootSlots_[i];
            if (s.root == nullptr) return nullptr;
            if (s.hash == hash && s.root->name == name) return s.root;
        }
    }

    void BuildRoots() {
        rootsBuilt_ = true;
        std::size_t size = 16;
        while (size < 2 * scene_.roots().size()) size *= 2;
        rootSlots_.assign(size, RootSlot{});
        rootMask_ = size - 1;
        for (const auto& r : scene_.roots()) {
            const std::size_t hash = std::hash<std::string_view>{}(r->name);
            for (std::size_t i = hash & rootMask_;; i = (i + 1) & rootMask_) {
                RootSlot& s = rootSlots_[i];
                if (s.root == nullptr) {
                    s = RootSlot{hash, r.get()};
                    break;
                }
                if (s.hash == hash && s.root->name == r->name) break;  // the first of a name wins
            }
        }
    }

    Engine& engine_;
    Scene& scene_;
    bool rootsBuilt_ = false;
    std::vector<RootSlot> rootSlots_;
    std::size_t rootMask_ = 0;
};

template <class J>
Vector3 VecFrom(const J& j, const Where& where, const char* what) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        throw EntryError{where.Object(), std::string(what) + " expects [x, y, z], got " + detail::Shown(AsLibrary(j))};
    try {
        return {detail::NumberFrom<float>(AsLibrary(j[0]), "a number"),
                detail::NumberFrom<float>(AsLibrary(j[1]), "a number"),
                detail::NumberFrom<float>(AsLibrary(j[2]), "a number")};
    } catch (const FieldError& e) {
        throw EntryError{where.Object(), std::string(what) + " " + e.what()};
    }
}

// The keys an object may have, found in one pass over its entries.
template <class J>
struct ObjectKeys {
    const J* name = nullptr;
    const J* id = nullptr;
    const J* tag = nullptr;
    const J* active = nullptr;
    const J* position = nullptr;
    const J* rotation = nullptr;
    const J* scale = nullptr;
    const J* components = nullptr;
    const J* children = nullptr;
    const J* instance = nullptr;

    // Null for a key objects do not have.
    const J** Slot(std::string_view k) {
        switch (k.size()) {
            case 2: return k == "id" ? &id : nullptr;
            case 3: return k == "tag" ? &tag : nullptr;
            case 4: return k == "name" ? &name : nullptr;
            case 5: return k == "scale" ? &scale : nullptr;
            case 6: return k == "active" ? &active : nullptr;
            case 8:
                if (k == "position") return &position;
                if (k == "rotation") return &rotation;
                if (k == "children") return &children;
                if (k == "instance") return &instance;
                return nullptr;
            case 10: return k == "components" ? &components : nullptr;
            default: return nullptr;
        }
    }
};

// The text at key of an instance mark, as TemplateInstance::MarksOf reads it.
template <class J>
std::string_view MarkText(const J& mark, const char* key) {
    if (!mark.is_object()) return {};
    const auto it = mark.find(key);
    return it != mark.end() && it->is_string() ? Text(*it) : std::string_view();
}

template <class J>
struct Builder {
    std::vector<PendingFields<J>>& pending;
    TemplateInstance& instances;
    WhereList& wheres;
};

// First pass: objects and components, no field values yet.
template <class J>
std::unique_ptr<SceneObject> BuildObject(const J& j, Where& where, Builder<J>& b, const InstanceScope* scope) {
    if (!j.is_object()) throw EntryError{where.Entry(), "an object must be a JSON object"};
    ObjectKeys<J> keys;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const J** slot = keys.Slot(it.key());
        if (slot == nullptr) throw EntryError{where.Entry(), "unknown key \"" + std::string(it.key()) + "\""};
        *slot = &it.value();
    }
    if (keys.name == nullptr || !keys.name->is_string())
        throw EntryError{where.Entry(), "an object needs a \"name\" text"};
    where.name = Text(*keys.name);
    auto go = std::make_unique<SceneObject>(std::string(where.name));
    SceneLoader::SetDormant(go.get(), true);
    if (keys.instance != nullptr && keys.instance->is_array()) {
        const J& marks = *keys.instance;
        // Innermost scope first: the outermost template's root name wins a clash.
        for (std::size_t m = marks.size(); m-- > 0;)
            scope = b.instances.NewScope(std::string(MarkText(marks[m], "root")), go.get(), scope);
        if (!marks.empty()) {
            where.instanced = true;
            where.templateName = MarkText(marks.front(), "template");
        }
    }
    if (keys.id != nullptr) {
        if (!keys.id->is_string()) throw EntryError{where.Object(), "\"id\" expects a text"};
        go->stableId = Text(*keys.id);
    }
    if (keys.tag != nullptr) {
        if (!keys.tag->is_string()) throw EntryError{where.Object(), "\"tag\" expects a text"};
        go->tag = Text(*keys.tag);
    }
    if (keys.active != nullptr) {
        if (!keys.active->is_boolean()) throw EntryError{where.Object(), "\"active\" expects true or false"};
        SceneLoader::SetActiveSelfRaw(go.get(), keys.active->template get<bool>());
    }
    Transform* t = go->transform();
    if (keys.position != nullptr) t->localPosition = VecFrom(*keys.position, where, "\"position\"");
    if (keys.rotation != nullptr) t->localRotation = Quaternion::Euler(VecFrom(*keys.rotation, where, "\"rotation\""));
    if (keys.scale != nullptr) t->localScale = VecFrom(*keys.scale, where, "\"scale\"");

    if (keys.components != nullptr) {
        const J& comps = *keys.components;
        if (!comps.is_array()) throw EntryError{where.Object(), "\"components\" expects a list"};
        SceneLoader::ReserveComponentsRaw(go.get(), comps.size());
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const J& c = comps[i];
            const J* typeEntry = nullptr;
            if (c.is_object()) {
                const auto it = c.find("type");
                if (it != c.end() && it->is_string()) typeEntry = &*it;
            }
            if (typeEntry == nullptr) throw EntryError{where.Component(i), "a component needs a \"type\" text"};
            const std::string_view typeName = Text(*typeEntry);
            const TypeInfo* type = Registry::Global().Find(typeName);
            if (type == nullptr) throw EntryError{where.Component(i), "unknown type \"" + std::string(typeName) + "\""};
            if (typeName == "Transform")
                throw EntryError{where.Component(i), "the transform is implicit; use position, rotation, scale"};
            if (!type->create)
                throw EntryError{where.Component(i), "type \"" + std::string(typeName) + "\" cannot be created"};
            std::unique_ptr<Component> comp = type->create();
            Component* raw = comp.get();
            SceneLoader::AttachRaw(go.get(), std::move(comp), type);
            PendingFields<J> p{raw, &c, &where, i, typeName, scope};
            if (const auto it = c.find("enabled"); it != c.end()) {
                if (!it->is_boolean()) throw EntryError{p.where(), "\"enabled\" expects true or false"};
                SceneLoader::SetEnabledRaw(raw, it->template get<bool>());
            }
            b.pending.push_back(p);
        }
    }
    if (keys.children != nullptr) {
        const J& ch = *keys.children;
        if (!ch.is_array()) throw EntryError{where.Object(), "\"children\" expects a list"};
        for (std::size_t i = 0; i < ch.size(); ++i) {
            Where& at = b.wheres.emplace_back();
            at.parent = &where;
            at.index = i;
            SceneLoader::AddChildRaw(go.get(), BuildObject(ch[i], at, b, scope));
        }
    }
    return go;
}

// For LoadFields: nothing of the document goes before the end of the load.
struct KeepAll {};

// Second pass: every object exists, so references resolve regardless of file order.
// done(n) hears that the entries of the roots before n are read no more (pending is in file order).
template <class J, class Done>
void LoadFields(std::vector<PendingFields<J>>& pending, Context& ctx, const Done& done) {
    for (const auto& p : pending) {
        if constexpr (!std::is_same_v<Done, KeepAll>) {
            const Where* root = p.object;
            while (root->parent != nullptr) root = root->parent;
            done(root->index);
        }
        ctx.scope = p.scope;
        const TypeInfo* type = p.component->typeInfo();
        for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
            const std::string_view key = it.key();
            if (key == "type" || key == "enabled") continue;
            const FieldInfo* f = type->FindField(key);
            if (f == nullptr) throw EntryError{p.where(), "unknown field \"" + std::string(key) + "\""};
            try {
                f->load(*p.component, AsLibrary(it.value()), ctx);
            } catch (const FieldError& e) {
                throw EntryError{p.where() + "." + std::string(key), e.what()};
            } catch (const nlohmann::json::exception& e) {
                throw EntryError{p.where() + "." + std::string(key), Excerpt(e.what())};
            }
        }
    }
}

// Builds the document as the library's own parser does, refusing nesting past the limit at the event
// that first goes deeper (the library's callback parser searched the whole parent list at the end of
// every object, which made a long list of objects quadratic).
class DepthLimitedDom {
public:
    explicit DepthLimitedDom(json& root) : root_(root) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool v) { return Value(v); }
    bool number_integer(json::number_integer_t v) { return Value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Value(v); }
    bool number_float(json::number_float_t v, const json::string_t& /*text*/) { return Value(v); }
    bool string(json::string_t& v) { return Value(std::move(v)); }
    bool binary(json::binary_t& v) { return Value(std::move(v)); }
    bool start_object(std::size_t /*size*/) {
        Limit();
        stack_.push_back(Place(json::value_t::object));
        return true;
    }
    bool key(json::string_t& k) {
        Limit();
        element_ = &stack_.back()->get_ref<json::object_t&>()[std::move(k)];
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        Limit();
        stack_.push_back(Place(json::value_t::array));
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Exception& e) {
        throw e;
    }

private:
    void Limit() const {
        if (stack_.size() > static_cast<std::size_t>(kMaxDepth)) throw TooDeep{};
    }
    template <class V>
    bool Value(V&& v) {
        Limit();
        Place(std::forward<V>(v));
        return true;
    }
    template <class V>
    json* Place(V&& v) {
        if (stack_.empty()) {
            root_ = json(std::forward<V>(v));
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            auto& list = top.get_ref<json::array_t&>();
            list.emplace_back(std::forward<V>(v));
            return &list.back();
        }
        *element_ = json(std::forward<V>(v));
        return element_;
    }

    json& root_;
    std::vector<json*> stack_;
    json* element_ = nullptr;
};

// Messages name the file by a label that takes a look at the working directory to make; it is made
// only for a message.
template <class Label, class Text>
std::optional<LoadError> ReadText(const std::filesystem::path& file, const Label& label, Text& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return LoadError{label() + ": file: cannot be read"};
    // Straight into the text, no stream copy: as much as the file's size says, one byte more to see the
    // end, then in chunks for a file that grew or is no regular file.
    constexpr std::size_t kChunk = 64 * 1024;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::size_t want = ec ? kChunk : static_cast<std::size_t>(size) + 1;
    for (;;) {
        const std::size_t had = text.size();
        text.resize(had + want);
        in.read(text.data() + had, static_cast<std::streamsize>(want));
        text.resize(had + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
        want = kChunk;
    }
    return std::nullopt;
}

// Reads the common shape of scene files straight into a document, twice as fast as the library: texts
// of plain ASCII without escaped code points, nested at most kMaxDepth deep. Anything else, and every
// error, is left to the library's parser, so documents and messages stay the library's own. J is the
// library's document or one in the load's arena.
template <class J>
class PlainJson {
public:
    explicit PlainJson(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // False when the text is beyond this reader; out is then unspecified.
    bool Read(J& out) {
        if (kPlain && static_cast<std::size_t>(end_ - at_) > std::numeric_limits<std::uint32_t>::max()) return false;
        if (!Value(out, 0)) return false;
        Space();
        return at_ == end_;
    }

private:
    void Space() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool Word(std::string_view w) {
        if (static_cast<std::size_t>(end_ - at_) < w.size() || std::string_view(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    static constexpr bool kPlain = std::is_same_v<J, PlainValue>;

    // depth: the lists and objects around the value, as the library counts them.
    bool Value(J& out, int depth) {
        if (depth > kMaxDepth) return false;
        Space();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': ++at_; return Object(out, depth);
            case '[': ++at_; return List(out, depth);
            case '"': return String(out);
            case 't':
                out = Made(true);
                return Word("true");
            case 'f':
                out = Made(false);
                return Word("false");
            case 'n':
                out = J();
                return Word("null");
            default:
                return Number(out);
        }
    }

    static J Made(bool b) {
        if constexpr (kPlain) {
            return PlainValue::Boolean(b);
        } else {
            return json(b);
        }
    }

    bool Object(J& out, int depth) {
        Space();
        if constexpr (kPlain) {
            if (Take('}')) {
                out = PlainValue::List(json::value_t::object, nullptr, 0);
                return true;
            }
            if (depth + 1 > kMaxDepth) return false;
            const std::size_t base = members_.size();
            for (;;) {
                Space();
                Member m;
                if (!String(m.key)) return false;
                Space();
                if (!Take(':')) return false;
                if (!Value(m.value, depth + 1)) return false;
                members_.push_back(m);
                Space();
                if (Take(',')) continue;
                if (!Take('}')) return false;
                out = Members(base);
                return true;
            }
        } else {
            out = json(json::value_t::object);
            auto& members = out.template get_ref<json::object_t&>();
            if (Take('}')) return true;
            if (depth + 1 > kMaxDepth) return false;
            std::string key;
            for (;;) {
                Space();
                key.clear();
                if (!Unescaped(key)) return false;
                Space();
                if (!Take(':')) return false;
                if (!Value(members[key], depth + 1)) return false;
                Space();
                if (Take(',')) continue;
                return Take('}');
            }
        }
    }

    bool List(J& out, int depth) {
        Space();
        if constexpr (kPlain) {
            const std::size_t base = scratch_.size();
            if (!Take(']')) {
                for (;;) {
                    PlainValue item;
                    if (!Value(item, depth + 1)) return false;
                    scratch_.push_back(item);
                    Space();
                    if (Take(',')) continue;
                    if (!Take(']')) return false;
                    break;
                }
            }
            const std::size_t count = scratch_.size() - base;
            PlainValue* items = Values(count);
            std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(base), scratch_.end(), items);
            scratch_.resize(base);
            out = PlainValue::List(json::value_t::array, items, static_cast<std::uint32_t>(count));
            return true;
        } else {
            out = json(json::value_t::array);
            auto& items = out.template get_ref<json::array_t&>();
            if (Take(']')) return true;
            for (;;) {
                if (!Value(items.emplace_back(), depth + 1)) return false;
                Space();
                if (Take(',')) continue;
                return Take(']');
            }
        }
    }

    static PlainValue* Values(std::size_t count) {
        return static_cast<PlainValue*>(LoadArena::Current()->Allocate(count * sizeof(PlainValue), alignof(PlainValue)));
    }

    // The members read since base, as the library keeps them: sorted, the last of a key winning.
    PlainValue Members(std::size_t base) {
        Member* read = members_.data() + base;
        const std::size_t count = members_.size() - base;
        const auto before = [](const Member& a, const Member& b) { return a.key.text() < b.key.text(); };
        if (count <= 16) {
            // In place and stable, for the few keys of most objects.
            for (std::size_t i = 1; i < count; ++i) {
                const Member m = read[i];
                std::size_t k = i;
                for (; k > 0 && before(m, read[k - 1]); --k) read[k] = read[k - 1];
                read[k] = m;
            }
        } else {
            std::stable_sort(read, read + count, before);
        }
        PlainValue* items = Values(2 * count);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 1 < count && read[i].key.text() == read[i + 1].key.text()) continue;
            items[2 * kept] = read[i].key;
            items[2 * kept + 1] = read[i].value;
            ++kept;
        }
        members_.resize(base);
        return PlainValue::List(json::value_t::object, items, static_cast<std::uint32_t>(kept));
    }

    static bool Unescaped(char c) {
        return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
    }

    bool String(J& out) {
        if constexpr (kPlain) {
            // Most texts have no escape and are the file's own bytes.
            if (!Take('"')) return false;
            const char* run = at_;
            while (at_ != end_ && Unescaped(*at_)) ++at_;
            if (at_ != end_ && *at_ == '"') {
                out = PlainValue::Text(run, static_cast<std::uint32_t>(at_ - run));
                ++at_;
                return true;
            }
            at_ = run - 1;
            unescaped_.clear();
            if (!Unescaped(unescaped_)) return false;
            auto* copy = static_cast<char*>(LoadArena::Current()->Allocate(unescaped_.size(), 1));
            std::copy(unescaped_.begin(), unescaped_.end(), copy);
            out = PlainValue::Text(copy, static_cast<std::uint32_t>(unescaped_.size()));
            return true;
        } else {
            std::string text;
            if (!Unescaped(text)) return false;
            out = json(std::move(text));
            return true;
        }
    }

    bool Unescaped(std::string& out) {
        if (!Take('"')) return false;
        for (;;) {
            const char* run = at_;
            while (at_ != end_ && Unescaped(*at_)) ++at_;
            out.append(run, at_);
            if (at_ == end_) return false;
            if (*at_ == '"') {
                ++at_;
                return true;
            }
            if (*at_ != '\\') return false;  // a control character or a byte beyond ASCII
            if (++at_ == end_) return false;
            switch (*at_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;  // an escaped code point, or no escape at all
            }
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    bool Number(J& out) {
        const char* start = at_;
        const bool negative = Take('-');
        if (at_ == end_ || !Digit(*at_)) return false;
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ != end_ && Digit(*at_)) ++at_;
        }
        bool integral = true;
        if (at_ != end_ && *at_ == '.') {
            integral = false;
            ++at_;
            if (at_ == end_ || !Digit(*at_)) return false;
            while (at_ != end_ && Digit(*at_)) ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integral = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !Digit(*at_)) return false;
            while (at_ != end_ && Digit(*at_)) ++at_;
        }
        // The library converts with the C functions, the locale's decimal point in place of '.'.
        char buffer[64];
        const auto length = static_cast<std::size_t>(at_ - start);
        if (length >= sizeof buffer) return false;
        const char point = *std::localeconv()->decimal_point;
        for (std::size_t i = 0; i < length; ++i) buffer[i] = start[i] == '.' ? point : start[i];
        buffer[length] = '\0';
        char* stop = nullptr;
        if (integral) {
            errno = 0;
            if (negative) {
                const long long v = std::strtoll(buffer, &stop, 10);
                if (errno == 0 && stop == buffer + length) {
                    if constexpr (kPlain) {
                        out = PlainValue::Integer(v);
                    } else {
                        out = json(static_cast<json::number_integer_t>(v));
                    }
                    return true;
                }
            } else {
                const unsigned long long v = std::strtoull(buffer, &stop, 10);
                if (errno == 0 && stop == buffer + length) {
                    if constexpr (kPlain) {
                        out = PlainValue::Unsigned(v);
                    } else {
                        out = json(static_cast<json::number_unsigned_t>(v));
                    }
                    return true;
                }
            }
        }
        const double d = std::strtod(buffer, &stop);
        if (stop != buffer + length || !std::isfinite(d)) return false;
        if constexpr (kPlain) {
            out = PlainValue::Float(d);
        } else {
            out = json(d);
        }
        return true;
    }

    // The plain document's list items and object members not yet placed, innermost last.
    struct Member {
        PlainValue key;
        PlainValue value;
    };
    std::vector<PlainValue> scratch_;
    std::vector<Member> members_;
    std::string unescaped_;
    const char* at_;
    const char* end_;
};

template <class Label>
std::optional<LoadError> ParseJson(std::string_view text, const Label& label, json& out, bool tryPlain = true) {
    try {
        json parsed;
        if (!tryPlain || !PlainJson<json>(text).Read(parsed)) {
            DepthLimitedDom dom(parsed);
            json::sax_parse(text, &dom);
        }
        out = std::move(parsed);
    } catch (const json::parse_error& e) {
        // Name the line, which a person can find; the byte offset is hard to use.
        std::size_t line = 1;
        const std::size_t upto = std::min<std::size_t>(e.byte, text.size());
        for (std::size_t i = 0; i + 1 < upto; ++i) {
            if (text[i] == '\n') ++line;
        }
        return LoadError{label() + ": line " + std::to_string(line) + ": syntax error: " + Excerpt(e.what())};
    } catch (const json::exception& e) {
        // A number too large for a double, and the library's other refusals.
        return LoadError{label() + ": value: " + Excerpt(e.what())};
    } catch (const TooDeep&) {
        return LoadError{label() + ": value: nested deeper than " + std::to_string(kMaxDepth) + " lists and objects"};
    }
    return std::nullopt;
}

// Template files as parsed, by path, for every load of the process: each level places the same
// templates. An entry serves only while the file holds the same bytes, so an edited file is parsed again.
class ParsedTemplates {
public:
    template <class Label>
    std::optional<LoadError> Read(const std::filesystem::path& file, const Label& label,
                                  std::shared_ptr<const json>& out) {
        std::string text;
        if (auto err = ReadText(file, label, text)) return err;
        const std::lock_guard lock(mutex_);
        Entry& e = files_[file.native()];
        if (e.doc == nullptr || e.text != text) {
            auto doc = std::make_shared<json>();
            if (auto err = ParseJson(text, label, *doc)) return err;
            e.text = std::move(text);
            e.doc = std::move(doc);
        }
        out = e.doc;
        return std::nullopt;
    }

    static ParsedTemplates& Shared() {
        // Never destroyed: a load may run while statics are torn down.
        static auto* parsed = new ParsedTemplates();
        return *parsed;
    }

private:
    struct Entry {
        std::string text;
        std::shared_ptr<const json> doc;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> files_;
};

// The scene of a scene file's document, or of a template file's (self: the template's name, so that it
// cannot include itself): the library's document, whose instances are expanded and whose roots are freed
// as they are read, or one in the load's arena, which has no instances.
template <class J, class Label>
std::optional<LoadError> SceneOf(Engine& engine, J& j, const Label& label, std::unique_ptr<Scene>& out,
                                 const std::string* self = nullptr) {
    constexpr bool kLibrary = std::is_same_v<J, json>;
    auto scene = std::make_unique<Scene>();
    std::vector<PendingFields<J>> pending;
    WhereList wheres;
    TemplateInstance instances(
        TemplateInstance::SharedReader([&engine](const std::string& name, std::shared_ptr<const json>& t) {
            return SceneLoader::ReadTemplate(engine, name, t);
        }),
        self != nullptr ? *self : std::string());
    Builder<J> builder{pending, instances, wheres};
    try {
        if (self != nullptr) {
            const auto object = j.is_object() ? j.find("object") : j.end();
            if (!j.is_object() || object == j.end()) throw EntryError{"template", "expects {\"object\": {...}}"};
            if constexpr (kLibrary) instances.ExpandObject(*object, "object");
            Where& at = wheres.emplace_back();
            at.list = "object";
            at.indexed = false;
            scene->AddRoot(BuildObject(*object, at, builder, nullptr));
            Context ctx(engine, *scene);
            LoadFields(pending, ctx, KeepAll{});
        } else {
            const auto objects = j.is_object() ? j.find("objects") : j.end();
            if (!j.is_object() || objects == j.end() || !objects->is_array())
                throw EntryError{"scene", "expects {\"objects\": [...]}"};
            if constexpr (kLibrary) instances.ExpandList(*objects, "objects");
            const J& objs = *objects;
            for (std::size_t i = 0; i < objs.size(); ++i) {
                Where& at = wheres.emplace_back();
                at.index = i;
                scene->AddRoot(BuildObject(objs[i], at, builder, nullptr));
            }
            Context ctx(engine, *scene);
            if constexpr (kLibrary) {
                // A root's part of the document goes once its fields are read, while it is still in the cache
                // (freeing it all at the end was half the load of a large scene).
                std::size_t kept = 0;
                LoadFields(pending, ctx, [objects, &kept](std::size_t root) {
                    for (; kept < root; ++kept) (*objects)[kept] = nullptr;
                });
            } else {
                LoadFields(pending, ctx, KeepAll{});
            }
        }
    } catch (const EntryError& e) {
        return LoadError{label() + ": " + e.entry + ": " + e.message};
    } catch (const InstanceError& e) {
        return LoadError{label() + ": " + e.entry + ": " + e.message};
    }
    out = std::move(scene);
    return std::nullopt;
}

// The scene of a scene or template file (see SceneOf).
template <class Label>
std::optional<LoadError> LoadFile(Engine& engine, const std::filesystem::path& file, const Label& label,
                                  std::unique_ptr<Scene>& out, const std::string* self = nullptr) {
    // The text too is in the arena, whose pages a large scene's text would otherwise fault in anew.
    ArenaUse use;
    ArenaText text;
    if (auto err = ReadText(file, label, text)) return err;
    // Instances are expanded on the library's document; a file without them is read into the arena.
    static constexpr std::string_view kInstance = "\"instance\"";
    const bool instances = memmem(text.data(), text.size(), kInstance.data(), kInstance.size()) != nullptr;
    if (!instances) {
        PlainValue doc;
        if (PlainJson<PlainValue>(text).Read(doc)) return SceneOf(engine, doc, label, out, self);
    }
    json j;
    if (auto err = ParseJson(text, label, j, instances)) return err;
    return SceneOf(engine, j, label, out, self);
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

void SceneLoader::ReserveComponentsRaw(SceneObject* go, std::size_t count) {
    go->components_.reserve(go->components_.size() + count);
}

void SceneLoader::SetDormant(SceneObject* go, bool dormant) {
    go->dormant_ = dormant;
    for (const auto& c : go->children_) SetDormant(c.get(), dormant);
}

std::optional<LoadError> SceneLoader::ReadTemplate(Engine& engine, const std::string& name,
                                                   std::shared_ptr<const json>& out) {
    const std::string file = "templates/" + name + ".json";
    const auto path = engine.FindAssetFile(file);
    if (path.empty()) return LoadError{file + ": template: no template named \"" + name + "\""};
    return ParsedTemplates::Shared().Read(path, [&path] { return Engine::FileLabel(path); }, out);
}

std::optional<LoadError> SceneLoader::LoadScene(Engine& engine, const std::filesystem::path& file,
                                                const std::string& label, std::unique_ptr<Scene>& out) {
    return LoadFile(engine, file, [&label] { return label; }, out);
}

std::optional<LoadError> SceneLoader::LoadScene(Engine& engine, const std::filesystem::path& file,
                                                std::unique_ptr<Scene>& out) {
    return LoadFile(engine, file, [&file] { return Engine::FileLabel(file); }, out);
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
    const std::string self = file.stem().string();
    return LoadFile(engine, file, [&label] { return label; }, out, &self);
}

}  // namespace furrow
