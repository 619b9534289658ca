#pragma once
#include <cstddef>
#include <limits>
#include <new>

namespace furrow {

// Storage for scene objects, components and their lists, by size class. Freed blocks are kept
// for the next object of their size and blocks are fetched in slabs that double, so objects made
// and destroyed over and over (instantiated templates) allocate nothing once warm. Under the
// address sanitizer every block comes from the heap, so freed objects stay poisoned.
class ObjectPool {
public:
    static void* Allocate(std::size_t bytes);
    static void Free(void* p, std::size_t bytes) noexcept;
};

// For containers owned by scene objects.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are
    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace furrow
