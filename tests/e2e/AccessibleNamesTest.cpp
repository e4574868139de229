// A screen reader runs in a process of its own: the running program's
// controls answer it by their captions across the process boundary.
#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include "AccessibleObjects.h"
#include "ComApartment.h"
#include "ControlTable.h"
#include "RunningProgram.h"

namespace torvane::testing {
namespace {

using ui::ControlId;

TEST(AccessibleNamesAcrossProcesses, TheBatteryBoxIsNamedAfterItsCaption) {
    // The apartment is entered before any accessible object is asked for, and it outlives object,
    // which is declared after it.
    const platform::ComApartment com;
    ASSERT_TRUE(com.entered());
    const RunningProgram program(builtProgramPath());
    ASSERT_NE(program.window(), nullptr) << "no main window appeared";
    HWND const box = program.control(ui::commandIdOf(ControlId::BatteryCalloutBox));
    ASSERT_NE(box, nullptr);

    Microsoft::WRL::ComPtr<IAccessible> object = accessibleObjectOf(box);
    ASSERT_NE(object, nullptr);
    // Name and role are read across the process boundary: the check box must be named by its
    // caption and reported as a check button.
    EXPECT_EQ(accessibleNameOf(object.Get()), std::optional<std::wstring>(L"电池呼出"));
    EXPECT_EQ(accessibleRoleOf(object.Get()), std::optional<LONG>(ROLE_SYSTEM_CHECKBUTTON));
    const std::optional<LONG> before = accessibleStateOf(object.Get());
    ASSERT_TRUE(before.has_value());
    // The box starts unchecked.
    EXPECT_EQ(*before & STATE_SYSTEM_CHECKED, 0);

    // Sent, not posted: SendMessageW returns only after the program has handled the click, so the
    // next state read already reflects it.
    SendMessageW(box, BM_CLICK, 0, 0);
    const std::optional<LONG> after = accessibleStateOf(object.Get());
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after & STATE_SYSTEM_CHECKED, STATE_SYSTEM_CHECKED);

    // Releases the proxy while the program still runs, before it is asked to close.
    object.Reset();
    EXPECT_EQ(program.close(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace torvane::testing
