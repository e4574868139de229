// The honest floor for Torvane.exe's start-up: the same 35 windows (the main
// window and its 34 children: the same classes, styles, places at the
// display's scale and font, the list filled with the 24 rows) and nothing
// else: no COM, no accessible names, no caption links, no icons.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>

#include "ControlCreation.h"
#include "ControlTable.h"
#include "Dpi.h"
#include "LabelControl.h"
#include "Layout.h"
#include "ListViewSwitchList.h"
#include "ReferenceWindow.h"
#include "SwitchListModel.h"

using namespace torvane;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ui::registerLabelClass(instance);
    bench::registerReferenceClass(instance, L"FloorWindow");
    const int dpi = platform::systemDpi();
    const RECT place = ui::centredWindowRect(dpi);
    HWND const window = CreateWindowExW(0, L"FloorWindow", L"FloorWindow", ui::kMainWindowStyle, place.left, place.top,
                                        place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                                        instance, nullptr);
    if (window == nullptr) return 1;

    const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    std::array<HWND, ui::kControlCount> children{};
    const auto& table = ui::controlTable();
    for (auto row = table.rbegin(); row != table.rend(); ++row) {
        HWND const parent = row->parent ? children[ui::indexOf(*row->parent)] : window;
        if (row->kind == ui::ControlKind::EditBox) ui::createUpDown(*row, parent, instance, dpi);
        children[ui::indexOf(row->id)] = ui::createControl(*row, parent, instance, font, dpi);
    }
    ui::ListViewSwitchList list(children[ui::indexOf(ui::ControlId::SwitchList)]);
    list.configure(dpi);
    SendMessageW(list.control(), WM_SETREDRAW, FALSE, 0);
    fillWithCatalogue(list);
    SendMessageW(list.control(), WM_SETREDRAW, TRUE, 0);

    return bench::showAndRun(window, showCommand);
}
