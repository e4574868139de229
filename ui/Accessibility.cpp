/*
 * Gives each control of the window a screen-reader name and role of its own by subclassing it.
 * giveAccessibleName hands a heap AccessibleIdentity to a new subclass, and accessibleControlProc
 * answers each WM_GETOBJECT for the client object through answerAccessibleObject. That call builds
 * the platform's standard accessible object for the control, wraps it in a NamedAccessible that
 * overrides only the name, the role and a check button's checked bit, and marshals the wrapper
 * back to the caller. oleaut32 and oleacc functions are looked up when a request comes in; if one
 * is missing, the answer is zero and the control answers as it would have. The identity is freed
 * on WM_NCDESTROY.
 */
#include "Accessibility.h"

#include <commctrl.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

#include "AccessibleNames.h"
#include "CaptionedBoxes.h"
#include "SleepFieldBoxes.h"
#include "SystemFunctions.h"
#include "TextEncoding.h"
#include "Win32Controls.h"
#include "WindowMessages.h"

namespace torvane::ui {

// The interface id asked of the standard object, answered by QueryInterface and passed to the
// marshalling call, so all three use the same GUID.
const IID kAccessibleInterfaceId{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

namespace {

using Microsoft::WRL::ComPtr;

// Only VT_I4 CHILDID_SELF counts as the control itself; any other child id, such as a list view
// item, goes to the standard object untouched.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The platform's standard object for one control under another name and
// role. Everything else, the control's children included, is the standard
// object's answer.
class NamedAccessible final : public IAccessible, public IOleWindow {
public:
    // Takes over one reference to the standard object; the count starts at 1, the creator's
    // reference, which answerAccessibleObject adopts with Attach.
    NamedAccessible(HWND control, std::wstring name, LONG role, ComPtr<IAccessible> standard)
        : control_(control), name_(std::move(name)), role_(role), standard_(std::move(standard)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // IUnknown and IDispatch both resolve to the IAccessible base, so every IUnknown query
        // returns the same pointer, as COM identity requires.
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
            IsEqualIID(id, kAccessibleInterfaceId)) {
            *object = static_cast<IAccessible*>(this);
        } else if (IsEqualIID(id, IID_IOleWindow)) {
            *object = static_cast<IOleWindow*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // On success the caller owns one new reference.
        AddRef();
        return S_OK;
    }
    // Atomic, so AddRef and Release calls on different threads lose no counts.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is read into a local first: once it reaches zero the object is deleted, and
        // only the local is returned.
        const ULONG left = --references_;
        if (left == 0) {
            const std::unique_ptr<NamedAccessible> last{this};
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // IDispatch goes entirely to the standard object, so late-bound access sees its type
        // information.
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* dispatchIds) override {
        return standard_->GetIDsOfNames(id, names, count, locale, dispatchIds);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
    }

    // IAccessible: the three answers of our own.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // For any child the name is the standard object's; only the control itself is renamed.
        if (!isSelf(child)) {
            return standard_->get_accName(child, name);
        }
        if (name == nullptr) {
            return E_POINTER;
        }
        // The caller frees it with SysFreeString: oleaut32's own allocation.
        const auto allocate = platform::kSysAllocStringLen.find();
        *name = allocate != nullptr ? allocate(name_.data(), static_cast<UINT>(name_.size())) : nullptr;
        // A missing SysAllocStringLen and a failed allocation both give E_OUTOFMEMORY with *name
        // null. A two-character name such as "上移" allocates a two-character BSTR.
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!isSelf(child)) {
            return standard_->get_accRole(child, role);
        }
        if (role == nullptr) {
            return E_POINTER;
        }
        // Always the stored role, whatever the window class is; roleOf picked it from the
        // control's kind.
        role->vt = VT_I4;
        role->lVal = role_;
        return S_OK;
    }
    // The standard state, checked exactly when the button says so.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The standard object is asked first, so its other bits, such as focused or unavailable,
        // stay as it reports them.
        const HRESULT result = standard_->get_accState(child, state);
        // Only on success, for a check-button role, for the control itself and with a VT_I4 state,
        // so lVal holds the flags. If the standard object says checked but the box is not, the bit
        // is cleared.
        if (SUCCEEDED(result) && role_ == ROLE_SYSTEM_CHECKBUTTON && isSelf(child) && state->vt == VT_I4) {
            if (platform::isChecked(control_)) {
                state->lVal |= STATE_SYSTEM_CHECKED;
            } else {
                // Clears that one bit and leaves all the others.
                state->lVal &= ~static_cast<LONG>(STATE_SYSTEM_CHECKED);
            }
        }
        return result;
    }

    // IAccessible: the standard object's answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    // Children, location, navigation and hit testing stay the standard object's, so the wrapper
    // changes nothing but the answers above.
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(helpFile, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override { return standard_->get_accFocus(focused); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override {
        return standard_->get_accSelection(selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

    // IOleWindow, as the standard object has it: the control's window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        // The wrapped control's handle, not a top-level window.
        if (window == nullptr) {
            return E_POINTER;
        }
        *window = control_;
        return S_OK;
    }
    // The standard object's version is not called; this always reports E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    // Starts at 1 for the creator's reference; Release deletes the object at zero.
    std::atomic<ULONG> references_{1};
    // Not owned: used for GetWindow and the checked test. A client that keeps the object may call
    // after the window is gone.
    const HWND control_;
    // The object's own copy of the name, made per request, so it never points into the subclass's
    // identity.
    const std::wstring name_;
    const LONG role_;
    // Holds one reference to the standard object, released when this object is deleted.
    const ComPtr<IAccessible> standard_;
};

// What a control answers with; owned by its subclass.
struct AccessibleIdentity {
    std::wstring name;
    LONG role;
};

// Takes back the ownership given up in giveAccessibleName and deletes the identity as the function
// returns.
void freeIdentity(DWORD_PTR refData) {
    const std::unique_ptr<AccessibleIdentity> owned{reinterpret_cast<AccessibleIdentity*>(refData)};
}

// Each naming is a subclass of its own, identified by its identity's
// address; the latest is asked first, so a later name replaces an earlier.
LRESULT CALLBACK accessibleControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR subclassId, DWORD_PTR refData) {
    switch (message) {
    case WM_GETOBJECT:
        // lParam carries the object id in its low 32 bits; the cast compares just those with
        // OBJID_CLIENT.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            const auto& identity = *reinterpret_cast<const AccessibleIdentity*>(refData);
            // Zero means no object could be made; the message then reaches earlier namings and the
            // control's own answer through DefSubclassProc.
            const LRESULT answer = answerAccessibleObject(control, identity.name, identity.role, wParam);
            if (answer != 0) {
                return answer;
            }
        }
        break;
    case WM_NCDESTROY: {
        const LRESULT result = platform::endSubclass(control, accessibleControlProc, subclassId, wParam, lParam);
        // Freed only after endSubclass returns, so refData stays valid for that whole call.
        freeIdentity(refData);
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// Linear search of kKindRoles. Unlisted kinds such as Label, RadioButton and GroupBox get
// ROLE_SYSTEM_CLIENT; EditBox gets ROLE_SYSTEM_TEXT.
LONG roleOf(ControlKind kind) {
    const auto found = std::find_if(kKindRoles.begin(), kKindRoles.end(),
                                    [kind](const KindRole& entry) { return entry.kind == kind; });
    return found != kKindRoles.end() ? found->role : ROLE_SYSTEM_CLIENT;
}

}  // namespace

// A control that was never created is skipped, so the naming passes need no check of their own.
void giveAccessibleName(HWND control, std::wstring name, LONG role) {
    if (control == nullptr) {
        return;
    }
    auto identity = std::make_unique<AccessibleIdentity>(AccessibleIdentity{std::move(name), role});
    const auto refData = reinterpret_cast<DWORD_PTR>(identity.get());
    // If the subclass cannot be set, the unique_ptr deletes the identity on return and the control
    // keeps whatever it answered before.
    if (SetWindowSubclass(control, accessibleControlProc, refData, refData)) {
        // The subclass owns it from here and frees it with the window.
        static_cast<void>(identity.release());
    }
}

// Three passes: check boxes take their caption label's text, sleep fields take the core's UTF-8
// name converted to wide, and the rest come from kAccessibleNames. Each role comes from the named
// control's kind, so BatteryCalloutBox is called "电池呼出" with ROLE_SYSTEM_CHECKBUTTON.
void nameControlsForScreenReaders(const ControlLookup& control) {
    for (const BoxCaption& box : kBoxCaptions) {
        giveAccessibleName(control(box.box), std::wstring(rowOf(box.caption).text), roleOf(rowOf(box.box).kind));
    }
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        giveAccessibleName(control(field.edit), platform::utf8ToWide(sleepField(field.role).accessibleName),
                           roleOf(rowOf(field.edit).kind));
    }
    for (const AccessibleName& named : kAccessibleNames) {
        giveAccessibleName(control(named.id), std::wstring(named.name), roleOf(rowOf(named.id).kind));
    }
}

// A fresh object for each request: it holds its own copy of the name, so it
// stays valid for a client that keeps it past the control's end.
LRESULT answerAccessibleObject(HWND control, const std::wstring& name, LONG role, WPARAM flags) {
    // COM and oleacc come in when a screen reader first asks, not at start.
    SendMessageW(GetAncestor(control, GA_ROOT), kEnterComApartment, 0, 0);
    // Either function may be absent; both lookups happen before COM work, so a missing one costs
    // nothing but the zero answer.
    const auto createStandard = platform::kCreateStdAccessibleObject.find();
    const auto marshal = platform::kLresultFromObject.find();
    ComPtr<IAccessible> standard;
    if (createStandard == nullptr || marshal == nullptr ||
        FAILED(createStandard(control, OBJID_CLIENT, kAccessibleInterfaceId,
                              reinterpret_cast<void**>(standard.GetAddressOf())))) {
        return 0;
    }
    // Attach adopts the initial reference. When named goes out of scope it releases that
    // reference, and the object lives on only through the references the marshalling took.
    ComPtr<IAccessible> named;
    named.Attach(std::make_unique<NamedAccessible>(control, name, role, std::move(standard)).release());
    // Negative on failure; the control then answers as it would have.
    const LRESULT answer = marshal(kAccessibleInterfaceId, flags, named.Get());
    // Zero passes through as zero, which WM_GETOBJECT treats as no object.
    return answer > 0 ? answer : 0;
}

}  // namespace torvane::ui
