// Tells where a window is on the screen, so that a screenshot of the whole
// virtual desktop can be cut down to that window (scripts/screenshot.sh):
//
//   WindowPlace.exe TITLE [SECONDS]
//
// Waits up to SECONDS (10 unless given) for a visible top-level window whose
// title is exactly TITLE and prints its outer rectangle, frame and title bar
// included, as WxH+X+Y in screen coordinates: the geometry ImageMagick's
// -crop takes. Exit status 0 when printed, 1 when no such window showed up in
// time, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
    const wchar_t* title;
    HWND found;
};

std::wstring titleOf(HWND window) {
    int const length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<size_t>(length) + 1, L'\0');
    int const copied = GetWindowTextW(window, title.data(), length + 1);
    title.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return title;
}

BOOL CALLBACK matchTitle(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    if (IsWindowVisible(window) && titleOf(window) == search.title) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The outer rectangle of the first matching window, or false when there is
// none (or it has no area yet).
bool findPlace(const wchar_t* title, RECT& place) {
    Search search{title, nullptr};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr && GetWindowRect(search.found, &place) &&
           place.right > place.left && place.bottom > place.top;
}

int usage() {
    std::fputs("usage: WindowPlace TITLE [SECONDS]\n", stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == L'\0') {
        return usage();
    }
    double seconds = 10;
    if (argc == 3) {
        wchar_t* end = nullptr;
        seconds = std::wcstod(argv[2], &end);
        if (end == argv[2] || *end != L'\0' || !(seconds >= 0 && seconds <= 86400)) {
            return usage();
        }
    }

    ULONGLONG const deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        RECT place{};
        if (findPlace(argv[1], place)) {
            std::printf("%ldx%ld+%ld+%ld\n", place.right - place.left, place.bottom - place.top,
                        place.left, place.top);
            return 0;
        }
        if (GetTickCount64() >= deadline) {
            std::fputs("WindowPlace: no visible window with that title\n", stderr);
            return 1;
        }
        Sleep(100);
    }
}
