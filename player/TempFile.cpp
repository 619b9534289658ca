#include "player/TempFile.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace furrow {

namespace {

// A file that nobody reopens needs no disk: creating a store there costs syncs, which take longer than the
// whole of a short script.
constexpr const char* kMemoryFolder = "/dev/shm";

std::filesystem::path Create(const std::filesystem::path& dir, std::string_view prefix) {
    std::string pattern = (dir / (std::string(prefix) + "-XXXXXX.db")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkstemps(buf.data(), 3);
    if (fd < 0) return {};
    close(fd);
    return buf.data();
}

}  // namespace

TempFile::TempFile(std::string_view prefix) {
    if (access(kMemoryFolder, W_OK | X_OK) == 0) path_ = Create(kMemoryFolder, prefix);
    if (!path_.empty()) return;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    // Without a temporary folder the path stays empty and the engine makes its own.
    path_ = Create(dir, prefix);
}

TempFile::~TempFile() {
    if (path_.empty()) return;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(std::filesystem::path(path_.string() + suffix), ec);
}

}  // namespace furrow
