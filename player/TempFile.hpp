#pragma once
#include <filesystem>
#include <string_view>

namespace furrow {

// A fresh, empty, uniquely named file in a memory-backed folder where the system has one (else the
// temporary folder), removed with its SQLite side files ("-wal", "-shm", "-journal") when this goes.
class TempFile {
public:
    explicit TempFile(std::string_view prefix);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace furrow
