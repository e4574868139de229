/*
 * Checks what the window's controls report through IAccessible. The controls in kNamedControls
 * must report the name and role they were given, and labels must report their own text as static
 * text. Checked state must follow the box, and every other answer must equal that of the
 * platform's own object from CreateStdAccessibleObject: other state bits, location, child count,
 * value, owning window and the list's row names. Most tests use WindowFixture's control lookup and
 * settle. The last test makes its own window to show that a second giveAccessibleName replaces the
 * first and that the name stays readable after the window is gone.
 */
#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <optional>
#include <ostream>
#include <string>

#include "AccessibleObjects.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using Microsoft::WRL::ComPtr;

using testing::OwnedBstr;
using testing::accessibleNameOf;
using testing::accessibleObjectOf;
using testing::accessibleRoleOf;
using testing::accessibleStateOf;

// Asks about the object itself rather than one of its children.
const VARIANT kSelf = testing::childVariant(CHILDID_SELF);

// The platform's own object for the control, as if it were not named.
ComPtr<IAccessible> standardObjectOf(HWND control) {
    // The HRESULT is ignored, so a failed call leaves a null pointer; every caller asserts it is
    // non-null.
    ComPtr<IAccessible> object;
    CreateStdAccessibleObject(control, OBJID_CLIENT, kAccessibleInterfaceId,
                              reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

// Holds the call's HRESULT with the four values it writes, so one EXPECT_EQ compares all of them
// and operator<< prints them on failure.
struct Location {
    HRESULT result;
    LONG left, top, width, height;
    bool operator==(const Location& o) const {
        return result == o.result && left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

std::ostream& operator<<(std::ostream& out, const Location& at) {
    return out << "hr 0x" << std::hex << static_cast<unsigned long>(at.result) << std::dec << " at (" << at.left
               << ", " << at.top << ") size " << at.width << "x" << at.height;
}

Location locationOf(IAccessible* object) {
    // E_FAIL and -1 stand until accLocation writes them.
    Location at{E_FAIL, -1, -1, -1, -1};
    at.result = object->accLocation(&at.left, &at.top, &at.width, &at.height, kSelf);
    return at;
}

struct NamedCase {
    ControlId id;
    const wchar_t* name;
    LONG role;
};

// Each control's expected name and role; EverythingElseIsTheStandardObjectsAnswer walks the same
// controls.
const NamedCase kNamedControls[] = {
    {ControlId::BatteryCalloutBox, L"电池呼出", ROLE_SYSTEM_CHECKBUTTON},
    {ControlId::ShowTaskBarBox, L"显示任务栏", ROLE_SYSTEM_CHECKBUTTON},
    {ControlId::LockScreen3GTo2GBox, L"锁屏3G切换2G", ROLE_SYSTEM_CHECKBUTTON},
    {ControlId::TimedBackgroundCleanupBox, L"定时清理后台", ROLE_SYSTEM_CHECKBUTTON},
    {ControlId::TimedSleepBox, L"定时睡眠", ROLE_SYSTEM_CHECKBUTTON},
    {ControlId::SleepBeginHours, L"睡眠开始\xFF08小时\xFF09", ROLE_SYSTEM_TEXT},
    {ControlId::SleepBeginMinutes, L"睡眠开始\xFF08分钟\xFF09", ROLE_SYSTEM_TEXT},
    {ControlId::SleepEndHours, L"睡眠结束\xFF08小时\xFF09", ROLE_SYSTEM_TEXT},
    {ControlId::SleepEndMinutes, L"睡眠结束\xFF08分钟\xFF09", ROLE_SYSTEM_TEXT},
    {ControlId::MoveUpButton, L"上移", ROLE_SYSTEM_PUSHBUTTON},
    {ControlId::MoveDownButton, L"下移", ROLE_SYSTEM_PUSHBUTTON},
    {ControlId::SwitchList, L"开关顺序", ROLE_SYSTEM_LIST},
};

using Accessibility = WindowFixture;

// Failure messages name the control by its designerName from rowOf.
std::string nameForMessage(ControlId id) { return std::string(rowOf(id).designerName); }

TEST_F(Accessibility, NamedControlsReportTheirCaptionAndRole) {
    // Asserted first, so a failure to enter COM is reported as such rather than as null objects.
    ASSERT_TRUE(com.entered());
    for (const NamedCase& c : kNamedControls) {
        const ComPtr<IAccessible> object = accessibleObjectOf(control(c.id));
        ASSERT_NE(object, nullptr) << nameForMessage(c.id);
        EXPECT_EQ(accessibleNameOf(object.Get()), std::optional<std::wstring>(c.name)) << nameForMessage(c.id);
        EXPECT_EQ(accessibleRoleOf(object.Get()), std::optional<LONG>(c.role)) << nameForMessage(c.id);
    }
}

TEST_F(Accessibility, LabelsReportTheirOwnTextAsStaticText) {
    int labels = 0;
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Label) continue;
        ++labels;
        const ComPtr<IAccessible> object = accessibleObjectOf(control(row.id));
        ASSERT_NE(object, nullptr) << nameForMessage(row.id);
        // An empty label text would let an empty accessible name pass, so it is refused first.
        ASSERT_FALSE(textOf(row.id).empty()) << nameForMessage(row.id);
        EXPECT_EQ(accessibleNameOf(object.Get()), std::optional<std::wstring>(textOf(row.id))) << nameForMessage(row.id);
        EXPECT_EQ(accessibleRoleOf(object.Get()), std::optional<LONG>(ROLE_SYSTEM_STATICTEXT)) << nameForMessage(row.id);
    }
    // Counts every Label row of controlTable, so adding or removing a label changes the expected
    // 12.
    EXPECT_EQ(labels, 12);
}

// Checked exactly when the box is, every other state bit as the platform's
// own object has it.
void expectCheckedState(HWND box, bool checked, const std::string& what) {
    const ComPtr<IAccessible> object = accessibleObjectOf(box);
    const ComPtr<IAccessible> standard = standardObjectOf(box);
    ASSERT_NE(object, nullptr) << what;
    ASSERT_NE(standard, nullptr) << what;
    const std::optional<LONG> state = accessibleStateOf(object.Get());
    const std::optional<LONG> standardState = accessibleStateOf(standard.Get());
    ASSERT_TRUE(state.has_value()) << what;
    ASSERT_TRUE(standardState.has_value()) << what;
    // Only the checked bit is compared with the expectation; the other bits must equal those of
    // the standard object, which reads the same window.
    EXPECT_EQ((*state & STATE_SYSTEM_CHECKED) != 0, checked) << what;
    EXPECT_EQ(*state & ~STATE_SYSTEM_CHECKED, *standardState & ~STATE_SYSTEM_CHECKED) << what;
}

TEST_F(Accessibility, CheckBoxesStartWithTheirCheckedState) {
    // At start only the task bar box is checked.
    const std::pair<ControlId, bool> boxes[] = {
        {ControlId::BatteryCalloutBox, false},        {ControlId::ShowTaskBarBox, true},
        {ControlId::LockScreen3GTo2GBox, false},      {ControlId::TimedBackgroundCleanupBox, false},
        {ControlId::TimedSleepBox, false},
    };
    for (const auto& [id, checked] : boxes) {
        expectCheckedState(control(id), checked, nameForMessage(id));
    }
}

TEST_F(Accessibility, ClickingABoxTogglesTheCheckedStateItReports) {
    HWND const box = control(ControlId::BatteryCalloutBox);
    // Kept across the clicks, as a screen reader keeps the object it has.
    const ComPtr<IAccessible> held = accessibleObjectOf(box);
    ASSERT_NE(held, nullptr);
    // Starting unchecked, the first click checks the box and the second clears it; settle lets the
    // click's messages run before the state is read.
    for (const bool checked : {true, false}) {
        SendMessageW(box, BM_CLICK, 0, 0);
        settle();
        ASSERT_EQ(isChecked(ControlId::BatteryCalloutBox), checked);
        expectCheckedState(box, checked, checked ? "after one click" : "after two clicks");
        // The object held from before the clicks must report the new state, not the one it had
        // when it was made.
        const std::optional<LONG> state = accessibleStateOf(held.Get());
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ((*state & STATE_SYSTEM_CHECKED) != 0, checked) << "the object held from before";
    }
}

// Location, children, value and the window come from the platform's object.
TEST_F(Accessibility, EverythingElseIsTheStandardObjectsAnswer) {
    // The sleep fields are enabled before their answers are compared.
    ASSERT_TRUE(enableSleepFields());
    for (const NamedCase& c : kNamedControls) {
        HWND const hwnd = control(c.id);
        const std::string what = nameForMessage(c.id);
        const ComPtr<IAccessible> object = accessibleObjectOf(hwnd);
        const ComPtr<IAccessible> standard = standardObjectOf(hwnd);
        ASSERT_NE(object, nullptr) << what;
        ASSERT_NE(standard, nullptr) << what;

        RECT client{};
        GetClientRect(hwnd, &client);
        MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
        // The client rectangle mapped to the screen: a client area 40x20 whose corner lands at
        // (100,50) is expected as S_OK at (100, 50) size 40x20.
        const Location expected{S_OK, client.left, client.top, client.right - client.left,
                                client.bottom - client.top};
        EXPECT_EQ(locationOf(object.Get()), expected) << what;
        EXPECT_EQ(locationOf(standard.Get()), expected) << what;

        // Different starting values, so the counts cannot match unless both calls write them.
        LONG count = -1, standardCount = -2;
        EXPECT_EQ(object->get_accChildCount(&count), standard->get_accChildCount(&standardCount)) << what;
        EXPECT_EQ(count, standardCount) << what;

        OwnedBstr value, standardValue;
        // The HRESULT and the text must both match; OwnedBstr holds each BSTR the calls return.
        const HRESULT valueResult = object->get_accValue(kSelf, value.out());
        EXPECT_EQ(valueResult, standard->get_accValue(kSelf, standardValue.out())) << what;
        EXPECT_EQ(value.text(), standardValue.text()) << what;

        HWND window = nullptr;
        // The object must lead back to the control's own window.
        EXPECT_EQ(WindowFromAccessibleObject(object.Get(), &window), S_OK) << what;
        EXPECT_EQ(window, hwnd) << what;
    }
}

// The list's rows are its children: named by the platform's object, not by
// the list's own name.
TEST_F(Accessibility, ListRowsKeepTheirStandardNames) {
    HWND const list = control(ControlId::SwitchList);
    const ComPtr<IAccessible> object = accessibleObjectOf(list);
    const ComPtr<IAccessible> standard = standardObjectOf(list);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(standard, nullptr);
    // Child ids start at 1, because 0 is CHILDID_SELF.
    for (const LONG row : {1, 2, 24}) {
        const VARIANT child = testing::childVariant(row);
        OwnedBstr name, standardName;
        EXPECT_EQ(object->get_accName(child, name.out()), standard->get_accName(child, standardName.out()))
            << "row " << row;
        EXPECT_EQ(name.text(), standardName.text()) << "row " << row;
        // The list's own name from kNamedControls must not reach its rows.
        EXPECT_NE(name.text(), L"开关顺序") << "row " << row;
    }
}

TEST(AccessibleName, ALaterNameReplacesTheFirstAndOutlivesTheControl) {
    // A plain TEST has no fixture, so it enters COM itself.
    const platform::ComApartment com;
    ASSERT_TRUE(com.entered());
    // A parentless popup made only for this test, apart from the fixture's window.
    platform::UniqueWindow box(CreateWindowExW(0, WC_BUTTONW, L"选择框", WS_POPUP | BS_AUTOCHECKBOX, 0, 0, 16, 16,
                                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(box.valid());
    giveAccessibleName(box.get(), L"第一个名字", ROLE_SYSTEM_CHECKBUTTON);
    // The second call changes the role as well as the name, so both show which call won.
    giveAccessibleName(box.get(), L"第二个名字", ROLE_SYSTEM_PUSHBUTTON);

    const ComPtr<IAccessible> object = accessibleObjectOf(box.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(accessibleNameOf(object.Get()), std::optional<std::wstring>(L"第二个名字"));
    EXPECT_EQ(accessibleRoleOf(object.Get()), std::optional<LONG>(ROLE_SYSTEM_PUSHBUTTON));

    // The window is destroyed, yet the object made before still reports the second name.
    ASSERT_TRUE(box.close());
    EXPECT_EQ(accessibleNameOf(object.Get()), std::optional<std::wstring>(L"第二个名字")) << "after the control's end";
}

}  // namespace
}  // namespace torvane::ui
