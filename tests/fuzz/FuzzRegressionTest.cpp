// Every input that once crashed a parser (and the known crashers of the past) stays a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzTargets.hpp"

namespace furrow::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressionTest, EveryKeptInputIsReadWithoutCrashing) {
    const fs::path root = fs::path(FURROW_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
    int inputs = 0;
    for (const Target& t : Targets()) {
        const fs::path dir = root / t.name;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(t.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace furrow::fuzz
