// libFuzzer target over reading real files: the input (up to 1 MB) is written
// to a file, which is then opened as Open Scenario would, read by the
// program's own reader and checked, decoded and shown; the battlefield must
// be consistent afterwards. Every run also checks that the reader gives back
// exactly the bytes written.
#include "FuzzSupport.h"

#include "LoadPipeline.h"
#include "ReadFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        SetFileSystemReader(&ReadRegularFile);
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder && *folder ? folder : "/tmp") + "/skirmark-fuzz-read-" +
               std::to_string(::getpid()) + ".scn";
    }();
    if (size > (1u << 20)) return 0;
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        Require(file != nullptr, "cannot write the input file");
        Require(std::fwrite(data, 1, size, file) == size, "cannot write the input");
        Require(std::fclose(file) == 0, "cannot close the input file");
    }
    const auto read = ReadRegularFile(path);
    Require(read.has_value(), "a regular file cannot be read");
    Require(*read == std::string(reinterpret_cast<const char*>(data), size), "the reader changes the bytes");

    Battlefield& m = FuzzBattlefield();
    m.ScenarioModified = false;
    OpenScenario(m, NullUserInterface(), path);
    CheckBattlefield(FuzzBattlefield());
    return 0;
}
