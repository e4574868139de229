// A check box and the label beside it act as one control.
#include "CaptionedBoxes.h"
#include "LabelPicture.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using Captions = WindowFixture;

// The pixels where two pictures of one label differ.
testing::InkBox differenceOf(const testing::LabelPicture& a, const testing::LabelPicture& b) {
    testing::InkBox box{a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

TEST_F(Captions, AClickOnACaptionTogglesItsBoxAndFocusesIt) {
    for (const BoxCaption& pair : kBoxCaptions) {
        SCOPED_TRACE(std::string(rowOf(pair.caption).designerName));
        const bool before = isChecked(pair.box);
        ASSERT_TRUE(clickAt(testing::centreOf(control(pair.caption))));
        EXPECT_TRUE(waitFor([&] { return isChecked(pair.box) != before; }));
        EXPECT_EQ(GetFocus(), control(pair.box));
    }
    // The sleep box's own handler ran too: its fields are enabled now.
    EXPECT_TRUE(IsWindowEnabled(control(ControlId::SleepBeginHours)));
}

TEST_F(Captions, TheFocusedBoxsCaptionShowsTheFocusAfterTab) {
    const HWND caption = control(ControlId::TimedSleepLabel);
    // At start, before any key, the first box has the focus; its caption
    // shows it only where the user asked to see focus cues always (as
    // Wine's default settings do).
    BOOL alwaysShown = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    const testing::LabelPicture startCaption = testing::pictureOf(control(ControlId::ShowTaskBarLabel));
    ASSERT_TRUE(focusOn(ControlId::GenerateButton));
    EXPECT_EQ(differenceOf(startCaption, testing::pictureOf(control(ControlId::ShowTaskBarLabel))).empty(),
              alwaysShown == FALSE);

    const testing::LabelPicture plain = testing::pictureOf(caption);
    testing::pressKey(VK_TAB);
    ASSERT_TRUE(waitFor([&] { return GetFocus() == control(ControlId::TimedSleepBox); }));
    testing::LabelPicture cued;
    ASSERT_TRUE(waitFor([&] {
        cued = testing::pictureOf(caption);
        return !differenceOf(plain, cued).empty();
    })) << "no focus rectangle on the caption";
    // A dotted outline around the text: its box encloses the text's ink.
    const testing::InkBox outline = differenceOf(plain, cued);
    const testing::InkBox text = plain.inkOtherThan(GetSysColor(COLOR_BTNFACE));
    EXPECT_LT(outline.left, text.left + 1);
    EXPECT_GT(outline.right, text.right - 1);
    EXPECT_LE(outline.top, text.top);
    EXPECT_GE(outline.bottom, text.bottom);
    for (int y = outline.top + 1; y < outline.bottom - 1; ++y) {
        for (int x = outline.left + 1; x < outline.right - 1; ++x) {
            EXPECT_EQ(plain.at(x, y), cued.at(x, y)) << "only the outline changes, at " << x << "," << y;
        }
    }

    testing::pressKey(VK_TAB);
    ASSERT_TRUE(waitFor([&] { return GetFocus() != control(ControlId::TimedSleepBox); }));
    EXPECT_TRUE(waitFor([&] { return differenceOf(plain, testing::pictureOf(caption)).empty(); }))
        << "the cue goes with the focus";
}

}  // namespace
}  // namespace torvane::ui
