/*
 * Hands out small blocks from free lists, one list per 16-byte size step, guarded by a single
 * mutex. Allocate pops a block and refills an empty list with a new slab; Free pushes the block
 * back. Slabs are not returned to the heap, and sizes of 0 or above kLargest bypass the lists.
 */
#include "engine/core/ObjectPool.hpp"

#include <array>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace furrow {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // larger blocks go to the heap
constexpr std::size_t kFirstSlab = 8;
constexpr std::size_t kLargestSlab = 1024;

// The link is stored inside the unused block itself, so free blocks need no extra memory.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::size_t nextSlab = kFirstSlab;  // blocks in the next slab
};

struct Pools {
    std::mutex mutex;  // kits' threads may make objects too
    std::array<SizeClass, kLargest / kGrain> classes;
};

Pools& Shared() {
    // Never destroyed: objects of static lifetime may be freed after main returns.
    static Pools* pools = new Pools();
    return *pools;
}

// Rounds up to a grain: 1 to 16 bytes give class 0, 17 gives 1 and 1024 gives 63. Zero would wrap
// around, so callers filter it out first.
std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

void Refill(SizeClass& c, std::size_t blockSize) {
    const std::size_t count = c.nextSlab;
    c.nextSlab = std::min(kLargestSlab, c.nextSlab * 2);
    auto* slab = static_cast<unsigned char*>(::operator new(count * blockSize));
    // Linking from the back leaves the lowest address at the head, so a fresh slab is handed out
    // in address order.
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(slab + i * blockSize);
        b->next = c.free;
        c.free = b;
    }
}

}  // namespace

void* ObjectPool::Allocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes == 0 ? 1 : bytes);
    Pools& pools = Shared();
    const std::size_t k = ClassOf(bytes);
    const std::lock_guard lock(pools.mutex);
    SizeClass& c = pools.classes[k];
    if (c.free == nullptr) Refill(c, (k + 1) * kGrain);
    FreeBlock* b = c.free;
    c.free = b->next;
    return b;
}

void ObjectPool::Free(void* p, std::size_t bytes) noexcept {
    if (p == nullptr) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    Pools& pools = Shared();
    const std::lock_guard lock(pools.mutex);
    // Blocks carry no header, so bytes must fall in the same class as at allocation, or the block
    // joins the wrong list.
    SizeClass& c = pools.classes[ClassOf(bytes)];
    auto* b = static_cast<FreeBlock*>(p);
    b->next = c.free;
    c.free = b;
}

}  // namespace furrow
