// Texts and faces in the system colours. The plain run has the standard
// scheme; another run first writes Windows' "High Contrast Black" scheme and
// names it in TORVANE_EXPECTED_SCHEME=high-contrast-black. The SessionColours
// tests change the colours of the whole Wine session with SetSysColors, which
// it keeps ahead of the registry those runs write: they run on their own,
// after all others (ui/CMakeLists.txt), and put the colours back.
#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "LabelPicture.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using Colours = WindowFixture;
using SessionColours = WindowFixture;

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

// The scheme turns dark while the window is open: the labels are painted
// again in the new colours, and the group captions, which a visual style
// would now draw black on black, are taken over as well. The old colours are
// put back afterwards.
TEST_F(SessionColours, ASchemeChangedWhileOpenIsFollowed) {
    const int elements[] = {COLOR_BTNFACE, COLOR_BTNTEXT};
    const COLORREF before[] = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)};
    const COLORREF dark[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
    if (before[0] == dark[0]) GTEST_SKIP() << "the scheme is dark already";
    ASSERT_TRUE(SetSysColors(2, elements, dark));
    HWND const label = control(ControlId::RecommendationLabel);
    RECT rect{};
    GetWindowRect(label, &rect);
    const auto faceOnScreen = [&] {
        const platform::WindowDcScope screen(nullptr, false);
        return GetPixel(screen.dc(), rect.left + 1, rect.bottom - 2);
    };
    const bool repainted = waitFor([&] { return faceOnScreen() == dark[0]; });
    settle();
    int strongest = 0;
    const testing::LabelPicture group = testing::screenPictureOf(control(ControlId::PanelDisplayGroup));
    for (int y = 0; y < std::min(group.height, group.lineHeight / 2 - 1); ++y) {
        for (int x = 8; x < group.width / 2; ++x) strongest = std::max(strongest, brightness(group.at(x, y)));
    }
    ASSERT_TRUE(SetSysColors(2, elements, before));
    EXPECT_TRUE(repainted) << "the label still shows the old face colour";
    EXPECT_GT(strongest, 128) << "the group caption is dark on the dark face";
    EXPECT_TRUE(waitFor([&] { return faceOnScreen() == before[0]; }));
}

// The radio buttons sit in a group box, which they ask for their colours.
// They draw their captions in the button text colour like every other
// control, also in a scheme where that differs from the window text colour a
// group box gives by itself.
TEST_F(SessionColours, RadioButtonsTakeTheButtonTextColour) {
    const int elements[] = {COLOR_BTNTEXT};
    const COLORREF before[] = {GetSysColor(COLOR_BTNTEXT)};
    const COLORREF apart[] = {RGB(0, 0, 255)};
    ASSERT_NE(GetSysColor(COLOR_WINDOWTEXT), apart[0]);
    ASSERT_TRUE(SetSysColors(1, elements, apart));
    RedrawWindow(window.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    settle();
    const testing::LabelPicture single = testing::screenPictureOf(control(ControlId::SingleRowRadio));
    const testing::LabelPicture multi = testing::screenPictureOf(control(ControlId::MultiRowRadio));
    const testing::LabelPicture label = testing::screenPictureOf(control(ControlId::ShowTaskBarLabel));
    ASSERT_TRUE(SetSysColors(1, elements, before));
    ASSERT_TRUE(label.contains(apart[0])) << "the scheme did not reach the window";
    EXPECT_TRUE(single.contains(apart[0])) << "单行显示 is not drawn in the button text colour";
    EXPECT_TRUE(multi.contains(apart[0])) << "多行显示 is not drawn in the button text colour";
}

}  // namespace
}  // namespace torvane::ui
