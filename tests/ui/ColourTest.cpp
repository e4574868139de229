// Texts and faces in the system colours. The plain run has the standard
// scheme; another run first writes Windows' "High Contrast Black" scheme and
// names it in TORVANE_EXPECTED_SCHEME=high-contrast-black.
#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "LabelPicture.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using Colours = WindowFixture;

bool highContrastRun() {
    const char* const scheme = std::getenv("TORVANE_EXPECTED_SCHEME");
    return scheme != nullptr && std::strcmp(scheme, "high-contrast-black") == 0;
}

TEST_F(Colours, EveryLabelDrawsButtonTextOnTheFaceColour) {
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    if (highContrastRun()) {
        ASSERT_EQ(face, RGB(0, 0, 0)) << "the high-contrast scheme was not set for this run";
        ASSERT_EQ(text, RGB(255, 255, 255));
    } else {
        ASSERT_EQ(text, RGB(0, 0, 0)) << "black text in the standard scheme";
    }
    // No box focused, so that no caption draws a focus rectangle.
    ASSERT_TRUE(focusOn(ControlId::GenerateButton));
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Label) continue;
        SCOPED_TRACE(std::string(row.designerName));
        const testing::LabelPicture picture = testing::pictureOf(control(row.id));
        EXPECT_TRUE(picture.contains(text)) << "no pixel in the text colour";
        EXPECT_EQ(picture.at(0, 0), face) << "the face colour behind the text";
    }
}

int brightness(COLORREF colour) {
    return (299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour)) / 1000;
}

// The group captions stand out from the face colour, whoever draws them: a
// visual style's fixed black caption vanishes on a black face.
TEST_F(Colours, GroupCaptionsStandOutFromTheFace) {
    const int face = brightness(GetSysColor(COLOR_BTNFACE));
    RedrawWindow(window.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    settle();
    for (const ControlId id : {ControlId::SwitchOrderGroup, ControlId::PanelDisplayGroup, ControlId::TimedActionsGroup}) {
        SCOPED_TRACE(std::string(rowOf(id).designerName));
        const testing::LabelPicture picture = testing::screenPictureOf(control(id));
        int strongest = 0;
        // The caption itself: the top line of the box, from the left, where
        // no frame line runs (the frame's top edge runs through the middle
        // of the caption's line, so the rows above it are the caption's).
        for (int y = 0; y < std::min(picture.height, picture.lineHeight / 2 - 1); ++y) {
            for (int x = 8; x < picture.width / 2; ++x) {
                strongest = std::max(strongest, std::abs(brightness(picture.at(x, y)) - face));
            }
        }
        EXPECT_GT(strongest, 128) << "the caption hardly differs from the face";
    }
}

// The window's own drawing of the sleep fields' border, and the list, on
// the screen: window colours inside, the frame colour around.
TEST_F(Colours, FieldsAndListUseTheWindowColours) {
    ASSERT_TRUE(enableSleepFields());
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    for (const ControlId id : {ControlId::SleepBeginHours, ControlId::SwitchList}) {
        HWND const control = this->control(id);
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        settle();
        RECT rect{};
        GetWindowRect(control, &rect);
        RECT client{};
        GetClientRect(control, &client);
        const platform::WindowDcScope screen(nullptr, false);
        // A point inside, away from text and grid lines: the right end of
        // the client area, in the top row's middle for the list, in the
        // band below the text line for the field.
        POINT inside{client.right - 2, id == ControlId::SwitchList ? 6 : client.bottom - 1};
        ClientToScreen(control, &inside);
        if (id == ControlId::SleepBeginHours) inside.y = rect.bottom - 2;
        EXPECT_EQ(GetPixel(screen.dc(), inside.x, inside.y), window) << rowOf(id).designerName;
        if (id == ControlId::SleepBeginHours) {
            EXPECT_EQ(GetPixel(screen.dc(), rect.left, rect.top + 5), GetSysColor(COLOR_WINDOWFRAME));
        }
    }
}

}  // namespace
}  // namespace torvane::ui
