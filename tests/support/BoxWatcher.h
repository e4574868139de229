#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "MessageBoxReader.h"

namespace torvane::testing {

// A window of this process that shows a modal box holds the test's thread in
// the box's own message loop: a thread of its own reads the first message
// box of this process that appears, and presses its OK button.
class BoxWatcher {
public:
    explicit BoxWatcher(DWORD timeoutMs = 15000) : thread_([this, timeoutMs] { watch(timeoutMs); }) {}
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;
    ~BoxWatcher() { stop(); }

    // Stops watching: the box that was shown, if one was.
    std::optional<ShownMessage> stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        const std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    void watch(DWORD timeoutMs) {
        const ULONGLONG deadline = GetTickCount64() + timeoutMs;
        while (!stopping_ && GetTickCount64() < deadline) {
            if (const std::optional<ShownMessage> shown = findMessageBox(GetCurrentProcessId())) {
                {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    seen_ = shown;
                }
                PostMessageW(shown->box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(10);
        }
    }

    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::optional<ShownMessage> seen_;
    std::thread thread_;
};

}  // namespace torvane::testing
