/*
 * Wraps SQLite's default VFS in a shim that forwards file calls and can refuse writes or kill the
 * process at a chosen one. Open places a ShimFile at the start of SQLite's buffer with the real
 * file behind it, and the methods in shimIo reach that file through Real(). The state is
 * file-wide, so two FaultVfs objects must not live at once.
 */
#include "FaultVfs.hpp"

#include <sqlite3.h>

#include <csignal>

namespace furrow {
namespace {

// base has to stay first: SQLite passes back a pointer to it, which Real() casts to the whole
// ShimFile.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;
sqlite3_io_methods shimIo;
bool diskFull = false;
int killAt = 0;
int operations = 0;

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

void Count()
{
    // Counted before the operation runs: with killAt 3, two operations reach the file and the
    // third does not. The first count is 1, so killAt 0 never matches.
    if (++operations == killAt) {
        raise(SIGKILL);
    }
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at)
{
    Count();
    // A refused write has already been counted and leaves the file untouched.
    return diskFull ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size)
{
    Count();
    return diskFull ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags)
{
    Count();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    const int rc = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
    // Memory-mapped reads would bypass the counting; version 2 has no xFetch.
    shim->base.pMethods = shim->real->pMethods != nullptr ? &shimIo : nullptr;
    // SQLite calls xClose after a failed open if pMethods is set, so a null from the real file
    // must be passed on as null.
    return rc;
}

} // namespace

FaultVfs::FaultVfs()
{
    realVfs = sqlite3_vfs_find(nullptr);
    shimVfs = *realVfs;
    shimVfs.zName = "furrow-fault";
    // SQLite allocates this many bytes per file. With 8-byte pointers ShimFile takes 16, so the
    // real file's own data starts at byte 16.
    shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.xOpen = Open;
    shimIo = sqlite3_io_methods{2,        Close,     Read,     Write,      Truncate,      Sync,
                                FileSize, Lock,      Unlock,   CheckReserved, FileControl, SectorSize,
                                Device,   ShmMap,    ShmLock,  ShmBarrier, ShmUnmap,      nullptr,
                                nullptr};
    diskFull = false;
    killAt = operations = 0;
    // The 1 makes the shim the default, so databases opened from now on without naming a VFS go
    // through it.
    sqlite3_vfs_register(&shimVfs, 1);
}

FaultVfs::~FaultVfs()
{
    sqlite3_vfs_unregister(&shimVfs);
    // The next FaultVfs looks up the default again; if that were still the shim, Open would end up
    // calling itself.
    sqlite3_vfs_register(realVfs, 1);
}

void FaultVfs::SetFull(bool full) { diskFull = full; }

void FaultVfs::KillAt(int operation)
{
    killAt = operation;
    operations = 0;
}

int FaultVfs::Operations() { return operations; }

} // namespace furrow
