// Preloaded into a program, kills it just before its Nth change of a name in one folder: a rename, a link or
// an unlink there. KILL_FOLDER names the folder, KILL_AT gives N, counted from 1. With KILL_TRACE naming a
// file, each change and each sync there is also written to that file as a line, such as "rename save.json"
// (the name changed, or the new name), "sync save.json.new" or "sync folder".

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace {

std::atomic<int> changes = 0;

bool IsInFolder(const char* path) {
    const char* folder = std::getenv("KILL_FOLDER");
    if (!folder || !path) return false;
    const std::size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && path[length] == '/';
}

/// With no allocation and no lock, since the program may be anywhere, on any thread.
void Trace(const char* what, const char* name) {
    const char* trace = std::getenv("KILL_TRACE");
    if (!trace) return;
    char line[4096];
    const int length = std::snprintf(line, sizeof line, "%s %s\n", what, name);
    const int file = open(trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0 || length <= 0) return;
    std::ignore = write(file, line, static_cast<std::size_t>(std::min<int>(length, sizeof line - 1)));
    close(file);
}

void Count(const char* what, const char* path, const char* other = nullptr) {
    if (!IsInFolder(path) && !IsInFolder(other)) return;
    const char* changed = IsInFolder(other) ? other : path;
    Trace(what, changed + std::strlen(std::getenv("KILL_FOLDER")) + 1);
    const char* killAt = std::getenv("KILL_AT");
    if (killAt && ++changes == std::atoi(killAt)) raise(SIGKILL);
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) {
    Count("rename", from, to);
    return Real<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Count("rename", from, to);
    return Real<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    Count("rename", from, to);
    return Real<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder,
                                                                                to, flags);
}

int link(const char* from, const char* to) {
    Count("link", from, to);
    return Real<int(const char*, const char*)>("link")(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    Count("link", from, to);
    return Real<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to,
                                                                        flags);
}

int unlink(const char* path) {
    Count("unlink", path);
    return Real<int(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags) {
    Count("unlink", path);
    return Real<int(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int fsync(int descriptor) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    const char* folder = std::getenv("KILL_FOLDER");
    if (length > 0 && folder) {
        path[length] = '\0';
        if (std::strcmp(path, folder) == 0) Trace("sync", "folder");
        if (IsInFolder(path)) Trace("sync", path + std::strlen(folder) + 1);
    }
    return Real<int(int)>("fsync")(descriptor);
}

}  // extern "C"
