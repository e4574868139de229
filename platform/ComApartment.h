#pragma once

#include <windows.h>
#include <objbase.h>

#include "SystemFunctions.h"

namespace torvane::platform {

// This thread in a single-threaded COM apartment for the scope's lifetime,
// with OLE 1 DDE off, as the shell asks of the callers of ShellExecute.
// Entering fails when the thread already chose the multithreaded one; the
// scope then leaves COM as it found it. ole32 is loaded only when a scope is
// first made.
class ComApartment {
public:
    ComApartment() {
        if (const auto initialize = kCoInitializeEx.find()) {
            result_ = initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        // S_FALSE (already in this apartment) counts too and must be balanced.
        if (SUCCEEDED(result_)) {
            if (const auto uninitialize = kCoUninitialize.find()) {
                uninitialize();
            }
        }
    }

    bool entered() const { return SUCCEEDED(result_); }
    HRESULT result() const { return result_; }

private:
    HRESULT result_ = E_FAIL;
};

}  // namespace torvane::platform
