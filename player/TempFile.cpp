#include "player/TempFile.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace furrow {

TempFile::TempFile(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    std::string pattern = (dir / (std::string(prefix) + "-XXXXXX.db")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkstemps(buf.data(), 3);
    if (fd >= 0) {
        close(fd);
        path_ = buf.data();
    } else {
        // Without a temporary folder the engine keeps the store in memory.
        path_.clear();
    }
}

TempFile::~TempFile() {
    if (path_.empty()) return;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(std::filesystem::path(path_.string() + suffix), ec);
}

}  // namespace furrow
