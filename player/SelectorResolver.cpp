/*
 * Turns a parsed selector into the object it names at the moment of the call. Paths go to the
 * engine's own lookup; the other kinds walk the scene trees through ForEachObject, with Type and
 * Field sharing FirstOfClass. A kind that accepts inactive matches remembers the first one and
 * keeps walking in case an active one follows. Nothing is cached between calls, and a failed
 * search leaves object null with the reason in missing.
 */
#include "player/SelectorResolver.hpp"

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Button.hpp"

namespace furrow {

namespace {

// Visits an object before its children, depth first. An object being destroyed hides its whole
// subtree. True means fn asked to stop, and it is passed up through each level so that no sibling
// is visited afterwards.
template <class Fn>
bool Walk(SceneObject* go, Fn& fn) {
    if (go->destroying()) return false;
    if (fn(go)) return true;
    for (const auto& ch : go->children()) {
        if (Walk(ch.get(), fn)) return true;
    }
    return false;
}

// Every object of the loaded scenes in scene order, until fn returns true.
template <class Fn>
void ForEachObject(const Engine& engine, Fn&& fn) {
    for (SceneObject* root : engine.Roots()) {
        if (Walk(root, fn)) return;
    }
}

// The first component of the registered class, one on an active object before one on an inactive object.
Component* FirstOfClass(const Engine& engine, const std::string& cls) {
    // With matches inactive A, inactive B and active C in scene order, C is returned; without C
    // the answer is A.
    Component* inactive = nullptr;
    Component* found = nullptr;
    ForEachObject(engine, [&](SceneObject* go) {
        for (const auto& c : go->components()) {
            // The null check on typeInfo has to come before the name is read. Names are compared
            // exactly, so a class registered under another name does not match.
            if (c->destroying() || c->typeInfo() == nullptr || c->typeInfo()->name != cls) continue;
            if (go->activeInHierarchy()) {
                found = c.get();
                return true;
            }
            if (inactive == nullptr) inactive = c.get();
        }
        return false;
    });
    return found != nullptr ? found : inactive;
}

}  // namespace

SelectorResolver::Result SelectorResolver::Resolve(const Engine& engine, const Selector& s) {
    Result r;
    switch (s.kind) {
        case Selector::Kind::Path:
            r.object = engine.FindByPath(s.first);
            if (r.object == nullptr) r.missing = "no object " + s.first;
            return r;
        case Selector::Kind::Tag:
            ForEachObject(engine, [&](SceneObject* go) {
                // Unlike classes and buttons, tags have no fallback to an inactive object.
                if (go->tag != s.first || !go->activeInHierarchy()) return false;
                r.object = go;
                return true;
            });
            if (r.object == nullptr) r.missing = "no active object tagged " + s.first;
            return r;
        case Selector::Kind::Type: {
            Component* c = FirstOfClass(engine, s.first);
            if (c != nullptr) {
                r.object = c->sceneObject();
                r.component = c;
            } else
                r.missing = "no component of class " + s.first;
            return r;
        }
        case Selector::Kind::Field: {
            // The field is read from this one component. If its reference is empty the search
            // fails, even when another component of the class has it filled.
            Component* c = FirstOfClass(engine, s.first);
            if (c == nullptr) {
                r.missing = "no component of class " + s.first;
                return r;
            }
            const FieldInfo* f = c->typeInfo()->FindField(s.second);
            if (f == nullptr || !f->refs) {
                r.missing = "class " + s.first + " has no field " + s.second;
                return r;
            }
            const FieldKind k = f->shape.kind;
            if (k != FieldKind::GameObjectRef && k != FieldKind::ComponentRef) {
                r.missing = "field " + s.first + "." + s.second + " references no object";
                return r;
            }
            // A list without an index is refused instead of quietly meaning element 0; the message
            // shows the spelling, such as field:Car.wheels[0].
            if (f->shape.array && s.index < 0) {
                r.missing =
                    "field " + s.first + "." + s.second + " is a list: name an element, " + s.Text() + "[0]";
                return r;
            }
            if (!f->shape.array && s.index >= 0) {
                r.missing = "field " + s.first + "." + s.second + " is not a list";
                return r;
            }
            std::vector<Object*> refs;
            f->refs(*c, refs);
            // A plain reference has index -1 and reads slot 0. For a list, index 2 needs at least
            // three entries.
            const std::size_t i = s.index < 0 ? 0 : static_cast<std::size_t>(s.index);
            if (i >= refs.size()) {
                r.missing =
                    "field " + s.first + "." + s.second + " has " + std::to_string(refs.size()) + " elements";
                return r;
            }
            r.object = ComponentOn<SceneObject>(refs[i]);
            if (k == FieldKind::ComponentRef) r.component = dynamic_cast<Component*>(refs[i]);
            // A target being destroyed counts as an empty field. Both pointers are cleared
            // together, so a caller doesn't get a component without its object.
            if (r.object == nullptr || r.object->destroying()) {
                r.object = nullptr;
                r.component = nullptr;
                // Dropping the six characters of "field:" leaves CLASS.FIELD with its index, if
                // there is one.
                r.missing = "field " + s.Text().substr(6) + " on " + c->sceneObject()->Path() + " is empty";
            }
            return r;
        }
        case Selector::Kind::Button: {
            SceneObject* other = nullptr;
            ForEachObject(engine, [&](SceneObject* go) {
                for (const auto& c : go->components()) {
                    auto* b = dynamic_cast<Button*>(c.get());
                    // The method goes first and the class second; the class is empty for button:M.
                    if (b == nullptr || b->destroying() || !b->onClick.Binds(s.second, s.first)) continue;
                    if (b->IsInteractable()) {
                        r.object = go;
                        return true;
                    }
                    // A button that can't be pressed now is still a match, but one that can wins
                    // even if it comes later in the walk.
                    if (other == nullptr) other = go;
                }
                return false;
            });
            if (r.object == nullptr) r.object = other;
            if (r.object == nullptr)
                r.missing = "no button binds " + (s.first.empty() ? s.second : s.first + "." + s.second);
            return r;
        }
    }
    return r;
}

}  // namespace furrow
