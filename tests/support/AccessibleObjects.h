/*
 * Holders that free a BSTR or clear a VARIANT when they go out of scope, and helpers that fetch
 * the client-area IAccessible of a window and read its name, role and state. Each reader passes a
 * holder's out() to the IAccessible call, copies the result into a std::wstring or an optional
 * LONG, and lets the holder free the original when the reader returns.
 */
#pragma once

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <optional>
#include <string>

#include "Accessibility.h"

namespace torvane::testing {

// One BSTR, freed with the holder.
class OwnedBstr {
public:
    OwnedBstr() = default;
    // Copying is deleted so that each string is freed by exactly one holder.
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    ~OwnedBstr() { SysFreeString(value_); }
    // Frees any earlier string first, so a holder can be passed to several calls in turn without
    // leaking.
    BSTR* out() {
        SysFreeString(value_);
        value_ = nullptr;
        return &value_;
    }
    // The length comes from SysStringLen, so embedded null characters are kept; a null BSTR gives
    // an empty string.
    std::wstring text() const { return value_ != nullptr ? std::wstring(value_, SysStringLen(value_)) : L""; }

private:
    BSTR value_ = nullptr;
};

// One VARIANT, cleared with the holder.
class OwnedVariant {
public:
    OwnedVariant() { VariantInit(&value_); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    ~OwnedVariant() { VariantClear(&value_); }
    // Clears the earlier value before handing the VARIANT out to be filled again.
    VARIANT* out() {
        VariantClear(&value_);
        return &value_;
    }
    // Any type other than VT_I4 gives nullopt, including VT_EMPTY from a call that wrote nothing.
    std::optional<LONG> number() const {
        return value_.vt == VT_I4 ? std::optional<LONG>(value_.lVal) : std::nullopt;
    }

private:
    VARIANT value_;
};

// A VT_I4 VARIANT owns no memory, so it can be returned by value and never needs clearing.
inline VARIANT childVariant(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// What a screen reader gets for a window, in this process or another.
inline Microsoft::WRL::ComPtr<IAccessible> accessibleObjectOf(HWND window) {
    Microsoft::WRL::ComPtr<IAccessible> object;
    // The result code is ignored: on failure the pointer stays null, and callers must check it
    // before use.
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), ui::kAccessibleInterfaceId,
                               reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

// Null when the object has no name for the child.
inline std::optional<std::wstring> accessibleNameOf(IAccessible* object, LONG child = CHILDID_SELF) {
    OwnedBstr name;
    // Only S_OK counts here, so S_FALSE is reported as no name; the role and state readers use
    // FAILED instead and fall back on the VARIANT's type.
    if (object->get_accName(childVariant(child), name.out()) != S_OK) return std::nullopt;
    return name.text();
}

inline std::optional<LONG> accessibleRoleOf(IAccessible* object) {
    OwnedVariant role;
    if (FAILED(object->get_accRole(childVariant(CHILDID_SELF), role.out()))) return std::nullopt;
    return role.number();
}

inline std::optional<LONG> accessibleStateOf(IAccessible* object) {
    OwnedVariant state;
    if (FAILED(object->get_accState(childVariant(CHILDID_SELF), state.out()))) return std::nullopt;
    return state.number();
}

}  // namespace torvane::testing
