#include "engine/platform/driver_code.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

std::vector<std::uintptr_t> LoadedLibraries() {
    std::vector<std::uintptr_t> bases;
    const auto note = [](dl_phdr_info* library, std::size_t, void* found) {
        static_cast<std::vector<std::uintptr_t>*>(found)->push_back(library->dlpi_addr);
        return 0;
    };
    dl_iterate_phdr(note, &bases);
    std::ranges::sort(bases);
    return bases;
}

/// A library that the loader patched in its code has pages that are no longer the file's.
bool HasPatchedCode(const dl_phdr_info& library, std::span<const ElfW(Phdr)> segments) {
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_DYNAMIC) continue;
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + segment.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

/// Only whole pages inside read-only, executable segments, so that no written page is ever dropped.
void ReleaseCode(const dl_phdr_info& library, std::uintptr_t page) {
    const std::span<const ElfW(Phdr)> segments{library.dlpi_phdr, library.dlpi_phnum};
    if (HasPatchedCode(library, segments)) return;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0 || (segment.p_flags & PF_W) != 0)
            continue;
        const std::uintptr_t start = library.dlpi_addr + segment.p_vaddr;
        const std::uintptr_t begin = (start + page - 1) / page * page;
        const std::uintptr_t end = (start + segment.p_memsz) / page * page;
        // The next run of any of these pages reads the same code back from the file. Where the system
        // refuses, the pages simply stay.
        if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
}

}  // namespace

DriverCode::DriverCode() : before_(LoadedLibraries()) {}

void DriverCode::Release() const {
    struct Search {
        const std::vector<std::uintptr_t>& before;
        std::uintptr_t page;
    } search{before_, static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE))};
    // Walked anew each time, so that only libraries still loaded are touched.
    const auto release = [](dl_phdr_info* library, std::size_t, void* found) {
        const Search& search = *static_cast<const Search*>(found);
        if (!std::ranges::binary_search(search.before, library->dlpi_addr))
            ReleaseCode(*library, search.page);
        return 0;
    };
    dl_iterate_phdr(release, &search);
}

}  // namespace engine
