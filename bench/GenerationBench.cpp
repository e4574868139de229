// One whole generation run (the three documents built and written through
// the writer, the message box faked) against writing the same three byte
// strings with bare open/write/close: the physical floor.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "Documents.h"
#include "OutputWriter.h"
#include "UntouchedSettings.h"

namespace {

// POSIX files in place of the Win32 ones, in one folder.
class PosixOutputPlatform final : public torvane::OutputPlatform {
public:
    // Keeps the folder that every file name is joined to with a slash.
    explicit PosixOutputPlatform(std::string directory) : directory_(std::move(directory)) {}

    // Creates or truncates the file with mode 0644 and reports success only when one write sent
    // every byte and the close succeeded. An empty byte string skips the write, so an empty
    // document still leaves an empty file.
    bool replaceFile(std::string_view fileName, std::string_view bytes) override {
        const std::string path = directory_ + "/" + std::string(fileName);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const bool written = bytes.empty() || ::write(fd, bytes.data(), bytes.size()) ==
                                                  static_cast<ssize_t>(bytes.size());
        // The close runs even after a short write, so the descriptor is released in both cases
        // before the two results are combined.
        return ::close(fd) == 0 && written;
    }
    // The outcome box does nothing, so the timing holds only building and writing.
    void showMessage(std::string_view, std::string_view) override {}

private:
    std::string directory_;
};

// Makes a fresh folder under /tmp, with mkdtemp filling in the six X's in place. On destruction it
// unlinks the three document names and then removes the folder, which rmdir does only once the
// folder is empty.
struct TempFolder {
    std::string path;
    TempFolder() {
        char pattern[] = "/tmp/torvane-bench-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() {
        for (const auto name : {torvane::kPanelOrderFileName, torvane::kPanelSettingFileName,
                                torvane::kIntelligenceSettingFileName}) {
            ::unlink((path + "/" + std::string(name)).c_str());
        }
        ::rmdir(path.c_str());
    }
};

void generationRun(benchmark::State& state) {
    // The folder outlives the loop, so each iteration overwrites the same three files.
    const TempFolder folder;
    PosixOutputPlatform platform(folder.path);
    const torvane::GeneratorSettings settings = torvane::testing::untouchedSettings();
    for (auto _ : state) {
        // The documents are rebuilt on every iteration, so this figure includes building as well
        // as writing. A failed write marks the benchmark as errored.
        if (!torvane::writeDocuments(torvane::buildDocuments(settings), platform)) {
            state.SkipWithError("write failed");
        }
    }
}

void bareWrites(benchmark::State& state) {
    const TempFolder folder;
    // Built once, outside the loop, so only the writes are timed.
    const torvane::DocumentSet documents = torvane::buildDocuments(torvane::testing::untouchedSettings());
    std::string paths[3];
    // The full paths are joined before timing starts, so no string building enters the loop.
    for (int i = 0; i < 3; ++i) paths[i] = folder.path + "/" + std::string(documents[i].fileName);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            const int fd = ::open(paths[i].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, documents[i].text.data(), documents[i].text.size()) < 0) {
                state.SkipWithError("write failed");
            }
            ::close(fd);
        }
    }
}

BENCHMARK(generationRun)->Name("generationRun");
BENCHMARK(bareWrites)->Name("bareWrites");

}  // namespace
