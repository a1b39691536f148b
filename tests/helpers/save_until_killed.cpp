// Saves one file over and over until it is killed: the kill test's victim.
//     save_until_killed FILE MEGABYTES FIRST [named]
// Every save writes MEGABYTES of one generation: each 64 KiB block starts
// with the generation number and the block's number and is filled with the
// generation's letter, so a file that is not one whole save shows it.
// Generations count from FIRST; each one is printed once it has landed.
#include "SaveFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) return 64;
    const std::string target = argv[1];
    const long blocks = std::atol(argv[2]) * 16;
    const unsigned long first = std::strtoul(argv[3], nullptr, 10);
    if (argc > 4 && std::strcmp(argv[4], "named") == 0) SaveFile::UseNamedTemporaryFiles(true);
    std::vector<char> block(65536);
    for (unsigned long generation = first;; ++generation) {
        SaveFile file(target);
        if (!file.Open()) {
            std::fprintf(stderr, "open: %s\n", file.Error().c_str());
            return 1;
        }
        std::memset(block.data(), 'a' + static_cast<int>(generation % 26), block.size());
        for (long b = 0; b < blocks; ++b) {
            std::snprintf(block.data(), 32, "%lu %ld\n", generation, b);
            if (!file.Write(block.data(), block.size())) {
                std::fprintf(stderr, "write: %s\n", file.Error().c_str());
                return 1;
            }
        }
        if (!file.Commit()) {
            std::fprintf(stderr, "commit: %s\n", file.Error().c_str());
            return 1;
        }
        std::printf("%lu\n", generation);
        std::fflush(stdout);
    }
}
