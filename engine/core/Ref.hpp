#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.hpp"

namespace furrow {

// Thrown when code dereferences an empty Ref. The engine stops the callback at its boundary
// and names the field from `where` (the address of the Ref that was dereferenced).
class EmptyReferenceError : public std::runtime_error {
public:
    EmptyReferenceError(const char* typeName, const void* where)
        : std::runtime_error(std::string("missing reference to ") + typeName), typeName_(typeName), where_(where) {}
    const char* typeName() const { return typeName_; }
    const void* where() const { return where_; }

private:
    const char* typeName_;
    const void* where_;
};

// Handle to an engine object that reads empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit by design, like a pointer
        if (p != nullptr) {
            slot_ = static_cast<const Object*>(p)->slot();
            gen_ = static_cast<const Object*>(p)->generation();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (slot_ == 0) return nullptr;
        Object* o = Object::Resolve(slot_, gen_);
        return o == nullptr ? nullptr : static_cast<T*>(o);
    }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: lets a Ref pass where a pointer is taken

    void reset() { slot_ = gen_ = 0; }
    // True when the handle was ever set, even if the target is gone now.
    bool wasSet() const { return slot_ != 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* checked() const {
        T* p = get();
        if (p == nullptr) throw EmptyReferenceError(typeid(T).name(), this);
        return p;
    }
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

}  // namespace furrow
