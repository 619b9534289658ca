// libFuzzer's entry for one target, chosen when the program is built.
#include <cstddef>
#include <cstdint>

#include "FuzzTargets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return furrow::fuzz::FURROW_FUZZ_TARGET(data, size);
}
