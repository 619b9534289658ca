#pragma once
// Counts heap allocations, Bullet's included: replaces the global allocation functions of the
// benchmark program that includes it (one translation unit per program).
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};

inline void* CountedAlloc(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
inline void CountedFree(void* p) { std::free(p); }

// Bullet allocates through its own hook; route it through the counter before any world exists.
inline const bool bulletHooked = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

}  // namespace bench

// Counting replacements of the global allocation functions; malloc and free underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
