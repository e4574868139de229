#pragma once

#include <windows.h>
#include <objbase.h>

namespace torvane::platform {

// This thread in a single-threaded COM apartment for the scope's lifetime.
// Entering fails when the thread already chose the multithreaded one; the
// scope then leaves COM as it found it.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        // S_FALSE (already in this apartment) counts too and must be balanced.
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }

    bool entered() const { return SUCCEEDED(result_); }
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

}  // namespace torvane::platform
