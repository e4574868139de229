#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

#include "Win32Resources.h"

namespace torvane::testing {

// The bounding box of some pixels; empty when there are none.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
};

// A label drawn into memory through WM_PRINTCLIENT, the same drawing as on
// the screen but whole, whatever covers the label there.
struct LabelPicture {
    int width = 0;
    int height = 0;
    int lineHeight = 0;  // of the label's font
    std::vector<COLORREF> pixels;

    COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    InkBox inkOtherThan(COLORREF background) const {
        InkBox box{width, height, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == background) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
        return box;
    }

    bool contains(COLORREF colour) const { return std::find(pixels.begin(), pixels.end(), colour) != pixels.end(); }
};

// Draws `width` x `height` pixels into a memory picture with `draw`, and
// takes the line height of `font`.
template <typename Draw>
LabelPicture drawnPicture(int width, int height, HGDIOBJ font, Draw draw) {
    LabelPicture picture;
    picture.width = width;
    picture.height = height;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const platform::WindowDcScope screen(nullptr, false);
    const platform::UniqueMemoryDc dc(CreateCompatibleDC(screen.dc()));
    HDC const memory = dc.get();
    const platform::UniqueGdiObject bitmap(CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !bitmap || bits == nullptr) {
        return picture;
    }
    {
        const platform::SelectionScope selected(memory, bitmap.get());
        draw(memory);
        GdiFlush();
        const platform::SelectionScope fontSelected(memory, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICW metrics{};
        GetTextMetricsW(memory, &metrics);
        picture.lineHeight = metrics.tmHeight;
        const auto* const raw = static_cast<const DWORD*>(bits);
        picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
        for (int i = 0; i < picture.width * picture.height; ++i) {
            const DWORD bgr = raw[i];
            picture.pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
        }
    }
    return picture;
}

inline HGDIOBJ fontOf(HWND window) { return reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)); }

// A label drawn through WM_PRINTCLIENT.
inline LabelPicture pictureOf(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    return drawnPicture(client.right, client.bottom, fontOf(label), [label](HDC dc) {
        SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    });
}

// What the screen shows of a window (its whole outer rectangle), as it is
// drawn there, whoever draws it.
inline LabelPicture screenPictureOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const platform::WindowDcScope screen(nullptr, false);
    return drawnPicture(rect.right - rect.left, rect.bottom - rect.top, fontOf(window), [&](HDC dc) {
        BitBlt(dc, 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen.dc(), rect.left, rect.top, SRCCOPY);
    });
}

}  // namespace torvane::testing
