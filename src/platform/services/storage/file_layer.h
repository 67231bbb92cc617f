#pragma once

#include <sqlite3.h>

#include <string>

/// A layer over the database's default file layer, which hands each operation to the layer underneath but those that
/// its `Hooks` take over. `Hooks` may give any of these, each of which calls on `real` itself to let the operation
/// through:
///
///     static int Read(sqlite3_file* real, const std::string& path, void* buffer, int amount, sqlite3_int64 offset);
///     static int Write(sqlite3_file* real, const std::string& path, const void* bytes, int amount,
///                      sqlite3_int64 offset);
///     static int Sync(sqlite3_file* real, const std::string& path, int flags);
///     static int OpenFlags(const std::string& path, int flags);  // the flags to open the file with
///
/// `file_layer::Install<Hooks>("name")` lays it over the default layer, once, for the rest of the process. A
/// connection keeps the layer that it was opened with, so install it before the connections that it is to see.
namespace platform::file_layer {

/// A file as the layer made it. The file that the layer underneath made follows it in the same block.
struct File {
    sqlite3_file Base;
    std::string* Path;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

inline File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

/// The layer underneath the one that `Hooks` make.
template <class Hooks>
inline sqlite3_vfs* g_Underneath = nullptr;

/// Hands an operation on a file to the layer underneath.
template <auto Operation>
struct FileOperation;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Operation)(sqlite3_file*, Arguments...)>
struct FileOperation<Operation> {
    static Result Pass(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* real = Of(file).Real();
        return (real->pMethods->*Operation)(real, arguments...);
    }
};

/// Hands an operation that needs no file to the layer underneath.
template <class Hooks, auto Operation>
struct DiskOperation;
template <class Hooks, class Result, class... Arguments, Result (*sqlite3_vfs::*Operation)(sqlite3_vfs*, Arguments...)>
struct DiskOperation<Hooks, Operation> {
    static Result Pass(sqlite3_vfs*, Arguments... arguments) {
        return (g_Underneath<Hooks>->*Operation)(g_Underneath<Hooks>, arguments...);
    }
};

template <class Hooks>
int Close(sqlite3_file* file) {
    delete Of(file).Path;
    return FileOperation<&sqlite3_io_methods::xClose>::Pass(file);
}

template <class Hooks>
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if constexpr (requires { &Hooks::Read; }) {
        return Hooks::Read(Of(file).Real(), *Of(file).Path, buffer, amount, offset);
    } else {
        return FileOperation<&sqlite3_io_methods::xRead>::Pass(file, buffer, amount, offset);
    }
}

template <class Hooks>
int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    if constexpr (requires { &Hooks::Write; }) {
        return Hooks::Write(Of(file).Real(), *Of(file).Path, bytes, amount, offset);
    } else {
        return FileOperation<&sqlite3_io_methods::xWrite>::Pass(file, bytes, amount, offset);
    }
}

template <class Hooks>
int Sync(sqlite3_file* file, int flags) {
    if constexpr (requires { &Hooks::Sync; }) {
        return Hooks::Sync(Of(file).Real(), *Of(file).Path, flags);
    } else {
        return FileOperation<&sqlite3_io_methods::xSync>::Pass(file, flags);
    }
}

// Version 2 maps no pages, whose reads would pass the layer by; the database maps none unless told to.
template <class Hooks>
inline constexpr sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = Close<Hooks>,
    .xRead = Read<Hooks>,
    .xWrite = Write<Hooks>,
    .xTruncate = FileOperation<&sqlite3_io_methods::xTruncate>::Pass,
    .xSync = Sync<Hooks>,
    .xFileSize = FileOperation<&sqlite3_io_methods::xFileSize>::Pass,
    .xLock = FileOperation<&sqlite3_io_methods::xLock>::Pass,
    .xUnlock = FileOperation<&sqlite3_io_methods::xUnlock>::Pass,
    .xCheckReservedLock = FileOperation<&sqlite3_io_methods::xCheckReservedLock>::Pass,
    .xFileControl = FileOperation<&sqlite3_io_methods::xFileControl>::Pass,
    .xSectorSize = FileOperation<&sqlite3_io_methods::xSectorSize>::Pass,
    .xDeviceCharacteristics = FileOperation<&sqlite3_io_methods::xDeviceCharacteristics>::Pass,
    .xShmMap = FileOperation<&sqlite3_io_methods::xShmMap>::Pass,
    .xShmLock = FileOperation<&sqlite3_io_methods::xShmLock>::Pass,
    .xShmBarrier = FileOperation<&sqlite3_io_methods::xShmBarrier>::Pass,
    .xShmUnmap = FileOperation<&sqlite3_io_methods::xShmUnmap>::Pass,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

template <class Hooks>
int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    const std::string path = name ? name : "";
    if constexpr (requires { &Hooks::OpenFlags; }) flags = Hooks::OpenFlags(path, flags);
    File& layered = Of(file);
    layered.Base.pMethods = nullptr;
    const int code = g_Underneath<Hooks>->xOpen(g_Underneath<Hooks>, name, layered.Real(), flags, out_flags);
    if (!layered.Real()->pMethods) return code;
    layered.Path = new std::string(path);
    layered.Base.pMethods = &kMethods<Hooks>;
    return code;
}

template <class Hooks>
sqlite3_vfs MakeLayer(const char* name) {
    sqlite3_initialize();
    sqlite3_vfs* underneath = g_Underneath<Hooks> = sqlite3_vfs_find(nullptr);
    return {
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(File)) + underneath->szOsFile,
        .mxPathname = underneath->mxPathname,
        .pNext = nullptr,
        .zName = name,
        .pAppData = nullptr,
        .xOpen = Open<Hooks>,
        .xDelete = DiskOperation<Hooks, &sqlite3_vfs::xDelete>::Pass,
        .xAccess = DiskOperation<Hooks, &sqlite3_vfs::xAccess>::Pass,
        .xFullPathname = DiskOperation<Hooks, &sqlite3_vfs::xFullPathname>::Pass,
        .xDlOpen = DiskOperation<Hooks, &sqlite3_vfs::xDlOpen>::Pass,
        .xDlError = DiskOperation<Hooks, &sqlite3_vfs::xDlError>::Pass,
        .xDlSym = DiskOperation<Hooks, &sqlite3_vfs::xDlSym>::Pass,
        .xDlClose = DiskOperation<Hooks, &sqlite3_vfs::xDlClose>::Pass,
        .xRandomness = DiskOperation<Hooks, &sqlite3_vfs::xRandomness>::Pass,
        .xSleep = DiskOperation<Hooks, &sqlite3_vfs::xSleep>::Pass,
        .xCurrentTime = DiskOperation<Hooks, &sqlite3_vfs::xCurrentTime>::Pass,
        .xGetLastError = DiskOperation<Hooks, &sqlite3_vfs::xGetLastError>::Pass,
        .xCurrentTimeInt64 = DiskOperation<Hooks, &sqlite3_vfs::xCurrentTimeInt64>::Pass,
        .xSetSystemCall = nullptr,
        .xGetSystemCall = nullptr,
        .xNextSystemCall = nullptr,
    };
}

/// `name` is a text that lasts, such as a literal. Later calls do nothing.
template <class Hooks>
void Install(const char* name) {
    static sqlite3_vfs layer = MakeLayer<Hooks>(name);
    [[maybe_unused]] static const int registered = sqlite3_vfs_register(&layer, 1);
}

}  // namespace platform::file_layer
