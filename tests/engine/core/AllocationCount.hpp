#pragma once

namespace furrow::testing {

// Heap allocations made by operator new in this test program so far.
long AllocationCount();

// The engine's pooled storage is bypassed under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooledStorage = false;
#else
inline constexpr bool kPooledStorage = true;
#endif

}  // namespace furrow::testing
