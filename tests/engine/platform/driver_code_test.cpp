#include "engine/platform/driver_code.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kFillerBytes = 16384;
constexpr int kPage = 4096;

/// Kilobytes of the library's executable pages that the process holds.
long ResidentCode(const std::string& path) {
    std::ifstream maps("/proc/self/smaps");
    long kilobytes = 0;
    bool isCode = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping begins with its range of addresses and its access; its sizes follow as "Rss: 12 kB".
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.find('-') != std::string::npos) {
            isCode = second == "r-xp" && line.ends_with(path);
        } else if (isCode && first == "Rss:") {
            kilobytes += std::stol(second);
        }
    }
    return kilobytes;
}

class Library {
public:
    Library() : handle_(dlopen(LOADED_LATER, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) throw std::runtime_error(dlerror());
        next_ = reinterpret_cast<int (*)()>(dlsym(handle_, "NextCount"));
        filler_ = static_cast<const volatile unsigned char*>(dlsym(handle_, "LoadedLaterFiller"));
    }
    ~Library() { dlclose(handle_); }

    int Next() const { return next_(); }
    /// Reads every page of the code, so that the process holds them all.
    void ReadCode() const {
        for (int i = 0; i < kFillerBytes; i += kPage) static_cast<void>(filler_[i]);
    }

private:
    void* handle_;
    int (*next_)() = nullptr;
    const volatile unsigned char* filler_ = nullptr;
};

TEST(DriverCodeTest, LetsGoOfTheCodeOfLibrariesLoadedSinceAndKeepsTheirData) {
    const DriverCode code;
    const Library library;
    EXPECT_EQ(library.Next(), 1);
    EXPECT_EQ(library.Next(), 2);
    library.ReadCode();
    const long before = ResidentCode(LOADED_LATER);
    ASSERT_GE(before, kFillerBytes / 1024);

    code.Release();
    // Whole pages of the filler go; the function's page may be shared with the segment's first bytes.
    EXPECT_LE(ResidentCode(LOADED_LATER), before - (kFillerBytes - 2 * kPage) / 1024);
    // The code runs again, and what it had written is still there.
    EXPECT_EQ(library.Next(), 3);
}

TEST(DriverCodeTest, LeavesLibrariesLoadedBefore) {
    const Library library;
    const DriverCode code;
    const int count = library.Next();
    library.ReadCode();
    const long before = ResidentCode(LOADED_LATER);
    code.Release();
    EXPECT_EQ(ResidentCode(LOADED_LATER), before);
    EXPECT_EQ(library.Next(), count + 1);
}

}  // namespace
}  // namespace engine
