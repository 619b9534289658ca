/*
 * Gives store tests a temporary folder that lives as long as its owner, and whole-file reads and
 * writes.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace furrow {

// A fresh folder for a test's save files, removed with everything in it.
class StoreFolder {
public:
    StoreFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "furrow_store_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern then holds the real name.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        path = pattern;
    }
    ~StoreFolder()
    {
        // With an error code, failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy's destructor would remove the folder while the other still used it.
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::filesystem::path path;
};

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace furrow
