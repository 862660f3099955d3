// Loaded by a test once it has started: a count kept in the library's data, and code and data of a few pages
// each, so that whole pages of them could be let go.

namespace {

constexpr int kDataWords = 4096;

// The count sits in the middle of the data, away from the pages it shares with anything else.
int data[kDataWords] = {1};

}  // namespace

extern "C" int NextCount() {
    return ++data[kDataWords / 2];
}

// Filler that no one runs, after the function.
asm(".pushsection .text\n.globl LoadedLaterFiller\nLoadedLaterFiller:\n.fill 16384, 1, 0xcc\n.popsection");
