/*
 * Holds the constant table of the window's controls, one row for each ControlId. Row i is the
 * control whose enum value is i, which a static_assert checks at compile time, so rowOf indexes
 * the array directly. Child-window ids are fixed bases plus that index. controlOfCommand and
 * editOfUpDownCommand subtract the base and range-check the result, and the up-down mapping also
 * requires an edit box. holdsControls scans the rows' parent fields.
 */
#include "ControlTable.h"

#include <algorithm>

#include "LabelControl.h"
#include "SleepFieldBoxes.h"

namespace torvane::ui {
namespace {

using K = ControlKind;
using S = InitialState;
using Id = ControlId;

constexpr std::wstring_view kCheckBoxText = L"选择框";  // cut off by the box's width
// The text of the four list mark labels beside the switch list.
constexpr std::wstring_view kDashes = L"——";
constexpr std::wstring_view kRecommendation =
    L"推荐在面板中搭配开关插件一起使用\r\n可添加源安装:\r\nexample.com/repo/";
constexpr std::wstring_view kCredit = L"Quorvash倾情奉献 quorvash@example.com 2013.3.15";

// Labels that wrap their text over several lines; kPressable also notifies presses, for the credit
// label.
constexpr DWORD kWrapped = kLabelWrapStyle;
constexpr DWORD kPressable = kLabelWrapStyle | kLabelNotifyPressStyle;
// The captions of the check boxes: a click on one clicks its box.
constexpr DWORD kCaption = kLabelNotifyClickStyle;

// Rows must stay in ControlId order; reordering either one without the other fails the
// static_assert below. Only the two radio buttons have a parent, PanelDisplayGroup; their
// coordinates are inside that group box. Each check box sits just left of its caption:
// BatteryCalloutBox at x 150, its label at 168.
constexpr std::array<ControlRow, kControlCount> kTable{{
    // id, designer's name, kind, parent, left, top, width, height, text, initial state, focus stop, extra style
    {Id::RecommendationLabel, "标签12", K::Label, {}, 136, 282, 192, 37, kRecommendation, S::Plain, false, kWrapped},
    {Id::BatteryCalloutLabel, "标签11", K::Label, {}, 168, 25, 66, 13, L"电池呼出", S::Plain, false, kCaption},
    {Id::BatteryCalloutBox, "选择框_电池", K::CheckBox, {}, 150, 24, 16, 16, kCheckBoxText, S::Unchecked, true, 0},
    {Id::MultiRowRadio, "单选框_多行", K::RadioButton, Id::PanelDisplayGroup, 99, 42, 70, 16, L"多行显示", S::Checked, true, 0},
    {Id::SingleRowRadio, "单选框_单行", K::RadioButton, Id::PanelDisplayGroup, 9, 42, 72, 16, L"单行显示", S::Unchecked, true, 0},
    {Id::SwitchList, "超级列表框1", K::ListView, {}, 15, 20, 77, 331, L"", S::Plain, false, 0},
    {Id::ListMark1, "标签2", K::Label, {}, 9, 77, 24, 24, kDashes, S::Plain, false, 0},
    {Id::TimedBackgroundCleanupBox, "选择框_自动清理", K::CheckBox, {}, 149, 158, 16, 16, kCheckBoxText, S::Unchecked, true, 0},
    {Id::TimedBackgroundCleanupLabel, "标签9", K::Label, {}, 167, 159, 72, 13, L"定时清理后台", S::Plain, false, kCaption},
    {Id::LockScreen3GTo2GBox, "选择框_自动切换", K::CheckBox, {}, 149, 132, 16, 16, kCheckBoxText, S::Unchecked, true, 0},
    {Id::LockScreen3GTo2GLabel, "标签8", K::Label, {}, 167, 133, 73, 13, L"锁屏3G切换2G", S::Plain, false, kCaption},
    {Id::SleepToLabel, "标签6", K::Label, {}, 225, 209, 11, 24, L"到", S::Plain, false, 0},
    // The sleep fields start with the core's texts.
    {Id::SleepEndMinutes, "编辑框4", K::EditBox, {}, 276, 209, 16, 24, startingTextOf(SleepFieldRole::EndMinutes), S::Disabled, true, 0},
    {Id::SleepEndHours, "编辑框3", K::EditBox, {}, 242, 209, 16, 24, startingTextOf(SleepFieldRole::EndHours), S::Disabled, true, 0},
    {Id::SleepBeginMinutes, "编辑框2", K::EditBox, {}, 183, 209, 16, 24, startingTextOf(SleepFieldRole::BeginMinutes), S::Disabled, true, 0},
    {Id::SleepBeginHours, "编辑框1", K::EditBox, {}, 149, 209, 16, 24, startingTextOf(SleepFieldRole::BeginHours), S::Disabled, true, 0},
    {Id::TimedSleepLabel, "标签5", K::Label, {}, 167, 185, 56, 13, L"定时睡眠", S::Plain, false, kCaption},
    {Id::TimedSleepBox, "选择框_自动睡眠", K::CheckBox, {}, 149, 184, 16, 16, kCheckBoxText, S::Unchecked, true, 0},
    {Id::CreditLabel, "标签1", K::Label, {}, 158, 333, 138, 24, kCredit, S::Plain, false, kPressable},
    {Id::MoveUpButton, "按钮_上移", K::PushButton, {}, 97, 86, 24, 24, L"↑", S::Plain, true, 0},
    {Id::MoveDownButton, "按钮_下移", K::PushButton, {}, 97, 121, 24, 24, L"↓", S::Plain, true, 0},
    {Id::GenerateButton, "按钮_生成", K::PushButton, {}, 185, 248, 83, 24, L"生成配置文件", S::Plain, true, 0},
    {Id::ListMark2, "标签3", K::Label, {}, 9, 142, 24, 24, kDashes, S::Plain, false, 0},
    {Id::ListMark3, "标签4", K::Label, {}, 9, 207, 24, 24, kDashes, S::Plain, false, 0},
    {Id::TimedActionsGroup, "分组框1", K::GroupBox, {}, 139, 108, 180, 134, L"IntelligenceSetting.plist", S::Plain, false, 0},
    {Id::ListMark4, "标签7", K::Label, {}, 9, 272, 24, 24, kDashes, S::Plain, false, 0},
    {Id::SwitchOrderGroup, "分组框2", K::GroupBox, {}, 8, 6, 121, 352, L"PanelOrder.plist", S::Plain, false, 0},
    {Id::ShowTaskBarLabel, "标签10", K::Label, {}, 167, 72, 66, 13, L"显示任务栏", S::Plain, false, kCaption},
    {Id::ShowTaskBarBox, "选择框_任务栏", K::CheckBox, {}, 149, 71, 16, 16, kCheckBoxText, S::Checked, true, 0},
    {Id::PanelDisplayGroup, "分组框3", K::GroupBox, {}, 139, 6, 180, 90, L"PanelSetting.plist", S::Plain, false, 0},
}};

// Runs at compile time: each row's id must equal its position, which rowOf and controlAt rely on.
constexpr bool idsFollowTableOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (indexOf(kTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(idsFollowTableOrder(), "ControlId values are the table positions");

// Rejects negatives and anything from kControlCount up. Index 5 gives SwitchList; -1 and 30 give
// nullopt.
std::optional<ControlId> controlAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kControlCount) {
        return std::nullopt;
    }
    return static_cast<ControlId>(index);
}

}  // namespace

const std::array<ControlRow, kControlCount>& controlTable() { return kTable; }

// No bounds check is needed: every ControlId value is a table position.
const ControlRow& rowOf(ControlId id) { return kTable[indexOf(id)]; }

// Linear scan of parent fields; in this table it is true only for PanelDisplayGroup.
bool holdsControls(ControlId id) {
    return std::any_of(kTable.begin(), kTable.end(), [id](const ControlRow& row) { return row.parent == id; });
}

// ControlId{} is index 0, so this subtracts the base 1000. Command 1005 gives SwitchList and 999
// gives nullopt.
std::optional<ControlId> controlOfCommand(int commandId) {
    return controlAt(commandId - commandIdOf(ControlId{}));
}

std::optional<ControlId> editOfUpDownCommand(int commandId) {
    // Subtracts the base 2000. Command 2012 gives SleepEndMinutes.
    const std::optional<ControlId> edit = controlAt(commandId - upDownCommandIdOf(ControlId{}));
    // A valid index that is no edit box is refused: 2005 would be SwitchList, a list view, so it
    // gives nullopt.
    if (!edit || rowOf(*edit).kind != ControlKind::EditBox) {
        return std::nullopt;
    }
    return edit;
}

}  // namespace torvane::ui
