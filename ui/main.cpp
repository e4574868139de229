#include <windows.h>
#include <commctrl.h>

#include <cfloat>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "Win32OutputPlatform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    using namespace torvane;
    // Made full paths before the program's folder becomes the current
    // directory: a name given relative to the caller's folder means that one.
    const std::vector<std::wstring> files = platform::commandLineFiles();
    std::optional<std::wstring> programFolder = platform::establishProgramFolder();
    // Floating-point unit in its default state: exceptions masked, round to
    // nearest, 64-bit significand.
    _fpreset();

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    platform::Win32OutputPlatform output(std::move(programFolder));
    ui::MainWindow window(output);
    if (!window.create(instance)) {
        return 1;
    }
    window.show(showCommand);
    // Files named on the command line, as Explorer names those dropped on
    // the program's icon: opened once the window is on the screen.
    window.openFiles(files);
    return ui::runMessageLoop(window);
}
