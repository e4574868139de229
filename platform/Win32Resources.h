/*
 * Owners that give Win32 resources back when they go out of scope. UniqueResource holds one value
 * and releases it through its traits when reset, move-assigned or destroyed. It moves but never
 * copies, and a moved-from owner holds Value{}, which every traits struct here treats as owning
 * nothing. close releases at once and returns the release result, which a destructor cannot
 * report. Each traits struct pairs an emptiness test with the matching release call, and the
 * aliases name them. The scope classes tie a paint, a borrowed DC or a selected object to a block
 * and undo it in their destructors.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace torvane::platform {

// Owns one value of a Win32 resource and releases it through Traits::release.
// Traits::isEmpty tells the values that own nothing.
template <typename Traits>
class UniqueResource {
public:
    using Value = typename Traits::Value;

    UniqueResource() = default;
    explicit UniqueResource(Value value) : value_(value) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    // Takes the other's value and leaves it empty, so only one owner ever releases it.
    UniqueResource(UniqueResource&& other) noexcept : value_(other.detach()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) {
            reset(other.detach());
        }
        return *this;
    }
    ~UniqueResource() { reset(); }

    Value get() const { return value_; }
    bool valid() const { return !Traits::isEmpty(value_); }
    explicit operator bool() const { return valid(); }

    Value detach() { return std::exchange(value_, Value{}); }
    // With no argument this releases what is held and leaves the owner empty.
    void reset(Value value = Value{}) {
        const Value old = std::exchange(value_, value);
        if (!Traits::isEmpty(old)) {
            Traits::release(old);
        }
    }
    // Releases now and reports whether the platform accepted it.
    bool close() {
        const Value old = detach();
        // An empty owner counts as closed; otherwise the result is the release call's, and the
        // owner is empty either way.
        return Traits::isEmpty(old) || Traits::release(old);
    }

private:
    // Value{} is null for every handle type here, the empty value of each traits struct.
    Value value_{};
};

// Kernel handles: CreateFile reports failure as INVALID_HANDLE_VALUE, most
// other functions as null; neither owns anything.
struct KernelHandleTraits {
    using Value = HANDLE;
    // Both failure values count as empty, so a failed CreateFile and a failed null-returning call
    // both give an owner that releases nothing.
    static bool isEmpty(Value value) { return value == nullptr || value == INVALID_HANDLE_VALUE; }
    static bool release(Value value) { return CloseHandle(value) != FALSE; }
};

struct IconTraits {
    using Value = HICON;
    static bool isEmpty(Value value) { return value == nullptr; }
    static bool release(Value value) { return DestroyIcon(value) != FALSE; }
};

struct WindowTraits {
    using Value = HWND;
    static bool isEmpty(Value value) { return value == nullptr; }
    static bool release(Value value) { return DestroyWindow(value) != FALSE; }
};

struct GdiObjectTraits {
    using Value = HGDIOBJ;
    static bool isEmpty(Value value) { return value == nullptr; }
    static bool release(Value value) { return DeleteObject(value) != FALSE; }
};

// Memory device contexts from CreateCompatibleDC.
struct MemoryDcTraits {
    using Value = HDC;
    static bool isEmpty(Value value) { return value == nullptr; }
    static bool release(Value value) { return DeleteDC(value) != FALSE; }
};

using UniqueHandle = UniqueResource<KernelHandleTraits>;
using UniqueIcon = UniqueResource<IconTraits>;
using UniqueWindow = UniqueResource<WindowTraits>;
using UniqueGdiObject = UniqueResource<GdiObjectTraits>;
using UniqueMemoryDc = UniqueResource<MemoryDcTraits>;

// BeginPaint ... EndPaint.
class PaintScope {
public:
    // BeginPaint fills paint_, which EndPaint needs back; the DC is usable only while the scope
    // lives.
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window_, &paint_); }
    HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

// GetWindowDC / GetDC ... ReleaseDC.
class WindowDcScope {
public:
    // wholeWindow picks GetWindowDC, frame included, over GetDC, client area only; both go back
    // through ReleaseDC.
    WindowDcScope(HWND window, bool wholeWindow)
        : window_(window), dc_(wholeWindow ? GetWindowDC(window) : GetDC(window)) {}
    WindowDcScope(const WindowDcScope&) = delete;
    WindowDcScope& operator=(const WindowDcScope&) = delete;
    ~WindowDcScope() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    HDC dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back.
class SelectionScope {
public:
    // SelectObject runs in the initialiser, and the object it displaced is kept for the
    // destructor; when the selection fails this is null and nothing is put back.
    SelectionScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;
    ~SelectionScope() {
        if (previous_ != nullptr) {
            SelectObject(dc_, previous_);
        }
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace torvane::platform
