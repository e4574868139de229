#include "DroppedFiles.h"

#include <utility>

#include "SystemFunctions.h"

namespace torvane::platform {
namespace {

// Index 0xFFFFFFFF asks a drop for its number of files.
constexpr UINT kFileCount = 0xFFFFFFFF;

// Releases the drop's memory at the end of the scope, however it is left.
class DropScope {
public:
    explicit DropScope(HANDLE drop) : drop_(drop) {}
    DropScope(const DropScope&) = delete;
    DropScope& operator=(const DropScope&) = delete;
    ~DropScope() {
        if (const auto finish = kDragFinish.find()) {
            finish(drop_);
        }
    }

private:
    HANDLE drop_;
};

}  // namespace

std::vector<std::wstring> takeDroppedFiles(HANDLE drop) {
    std::vector<std::wstring> files;
    if (drop == nullptr) {
        return files;
    }
    const DropScope scope(drop);
    const auto query = kDragQueryFileW.find();
    if (query == nullptr) {
        return files;
    }
    const UINT count = query(drop, kFileCount, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length without the final zero; paths of any length.
        const UINT length = query(drop, i, nullptr, 0);
        if (length == 0) {
            continue;
        }
        std::wstring path(length + 1, L'\0');
        const UINT copied = query(drop, i, path.data(), length + 1);
        path.resize(copied);
        files.push_back(std::move(path));
    }
    return files;
}

}  // namespace torvane::platform
