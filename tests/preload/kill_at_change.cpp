// Preloaded into a program, kills it just before its Nth change of a name in one folder: a rename, a link or
// an unlink there. KILL_FOLDER names the folder, KILL_AT gives N, counted from 1.

#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> changes = 0;

bool IsInFolder(const char* path) {
    const char* folder = std::getenv("KILL_FOLDER");
    if (!folder || !path) return false;
    const std::size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && path[length] == '/';
}

void Count(const char* path, const char* other = nullptr) {
    const char* killAt = std::getenv("KILL_AT");
    if (killAt && (IsInFolder(path) || IsInFolder(other)) && ++changes == std::atoi(killAt)) raise(SIGKILL);
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) {
    Count(from, to);
    return Real<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Count(from, to);
    return Real<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    Count(from, to);
    return Real<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder,
                                                                                to, flags);
}

int link(const char* from, const char* to) {
    Count(from, to);
    return Real<int(const char*, const char*)>("link")(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    Count(from, to);
    return Real<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to,
                                                                        flags);
}

int unlink(const char* path) {
    Count(path);
    return Real<int(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags) {
    Count(path);
    return Real<int(int, const char*, int)>("unlinkat")(folder, path, flags);
}

}  // extern "C"
