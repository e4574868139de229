/*
 * Turns the reader's outcomes into the UTF-8 texts the user sees. refusalText builds a refusal
 * from an optional line prefix, the problem's fixed text and a quoted subject. noteText fills the
 * numbered placeholders of a note pattern with parts the caller has already formatted. quoted,
 * decimalText and listText format those parts, and other files call them too. Both tables are
 * searched in full on each call by comparing enum values, so a value with no entry produces no
 * text rather than an error.
 */
#include "ReadMessages.h"

#include <array>
#include <charconv>

namespace torvane {

namespace {

// One row of the refusal table: a problem and the sentence shown for it.
struct ProblemText {
    ReadProblem problem;
    std::string_view text;
};

// Why a file is refused. A piece of the file it is about follows after a
// colon; a line number of an XML file goes before.
constexpr ProblemText kProblemTexts[] = {
    {ReadProblem::Empty, u8"文件是空的"},
    {ReadProblem::TooLarge, u8"文件超过 64 KB，不是本程序的配置文件"},
    {ReadProblem::Utf16,
     u8"文件是 UTF-16 编码的；只能读取 UTF-8 编码的 XML 属性列表和二进制属性列表"},
    {ReadProblem::NotPlist, u8"不是属性列表文件"},
    {ReadProblem::InvalidUtf8, u8"含有不是 UTF-8 的字节"},
    {ReadProblem::InvalidCharacter, u8"含有 XML 中不允许的字符"},
    {ReadProblem::XmlSyntax, u8"XML 格式错误"},
    {ReadProblem::XmlTruncated, u8"XML 在文件结尾处没有结束，文件可能不完整"},
    {ReadProblem::XmlEncoding, u8"声明的编码不是 UTF-8"},
    {ReadProblem::XmlDoctype, u8"文档类型声明不是属性列表的 <!DOCTYPE plist …>"},
    {ReadProblem::XmlDtdSubset, u8"含有 DTD 内部子集或实体声明，为安全起见不予读取"},
    {ReadProblem::XmlUnknownEntity, u8"含有未知的实体引用"},
    {ReadProblem::XmlProcessingInstruction, u8"含有属性列表中不应有的处理指令 <?…?>"},
    {ReadProblem::XmlCdata, u8"含有属性列表中不应有的 CDATA 段"},
    {ReadProblem::XmlUnknownElement, u8"含有属性列表中没有的元素"},
    {ReadProblem::XmlAttribute, u8"元素带有属性列表中没有的属性"},
    {ReadProblem::XmlUnexpectedText, u8"元素之间或元素中有多余的文字"},
    {ReadProblem::XmlElementInText, u8"只应有文字的元素中含有其他元素"},
    {ReadProblem::XmlMismatchedTag, u8"结束标记与开始标记不一致"},
    {ReadProblem::XmlNotPlistRoot, u8"根元素不是 <plist>，不是属性列表文件"},
    {ReadProblem::XmlPlistVersion, u8"不是 1.0 版的属性列表"},
    {ReadProblem::XmlEmptyPlist, u8"<plist> 中没有值"},
    {ReadProblem::XmlSecondValue, u8"<plist> 中有不止一个值"},
    {ReadProblem::XmlKeyOutsideDict, u8"字典以外有 <key>"},
    {ReadProblem::XmlValueWithoutKey, u8"字典中有一个值前面没有 <key>"},
    {ReadProblem::XmlKeyWithoutValue, u8"字典中的键没有值"},
    {ReadProblem::XmlAfterEnd, u8"</plist> 之后还有内容"},
    {ReadProblem::BadInteger, u8"整数的写法无效"},
    {ReadProblem::IntegerOutOfRange, u8"整数超出 64 位的范围"},
    {ReadProblem::DuplicateKey, u8"字典中有重复的键"},
    {ReadProblem::TooDeep, u8"字典和数组嵌套超过 16 层"},
    {ReadProblem::TooManyValues, u8"展开后的值太多（超过 65536 个值或 256 KB 文字）"},
    {ReadProblem::BinaryVersion, u8"二进制属性列表的版本不是 00"},
    {ReadProblem::BinaryTrailer, u8"二进制属性列表的尾部信息无效，文件可能不完整"},
    {ReadProblem::BinaryOffset, u8"二进制属性列表中的对象位置超出范围"},
    {ReadProblem::BinaryReference, u8"二进制属性列表中的对象引用超出范围"},
    {ReadProblem::BinaryObject, u8"二进制属性列表中有损坏的对象"},
    {ReadProblem::BinaryUnsupportedType, u8"二进制属性列表中有不支持的值类型"},
    {ReadProblem::BinaryString, u8"二进制属性列表中有无效的文字"},
    {ReadProblem::BinaryKeyNotString, u8"二进制属性列表中字典的键不是文字"},
    {ReadProblem::BinaryCycle, u8"二进制属性列表中的引用构成循环"},
    {ReadProblem::WrongRootType, u8"根值既不是数组也不是字典，不是本程序的配置文件"},
    {ReadProblem::NoKnownSwitch, u8"数组中没有已知的开关标识，不是 PanelOrder.plist"},
    {ReadProblem::NoKnownKey,
     u8"字典中没有已知的设置项，既不是 PanelSetting.plist 也不是 IntelligenceSetting.plist"},
    {ReadProblem::BothFamilies,
     u8"字典中既有 PanelSetting.plist 的设置项又有 IntelligenceSetting.plist "
     u8"的设置项，无法确定是哪个文件"},
};

// One row of the note table: a note kind and its pattern, whose placeholders noteText fills.
struct NotePattern {
    NoteKind kind;
    std::string_view pattern;
};

// Each placeholder is "%" followed by one digit, and %1 takes parts[0]. A pattern may use fewer
// placeholders than the caller passes, but never more.
constexpr NotePattern kNotePatterns[] = {
    {NoteKind::UnknownSwitch, u8"跳过了未知的开关标识：%1"},
    {NoteKind::NotASwitch, u8"跳过了 %1 个不是文字的项"},
    {NoteKind::RepeatedSwitch, u8"重复的开关只按第一次出现的位置排列：%1"},
    {NoteKind::MissingSwitches, u8"文件中没有的开关按默认顺序排在最后：%1"},
    {NoteKind::UnknownKey, u8"未知的键不会写回，生成时按本程序的写法写出：%1"},
    {NoteKind::FixedValueDiffers, u8"%1的值与本程序的写法不同，生成时写为 %2"},
    {NoteKind::FixedKeyMissing, u8"缺少%1，生成时按本程序的写法写出"},
    {NoteKind::GroupNotDictionary, u8"%1不是字典，生成时按本程序的写法写出%2"},
    {NoteKind::OptionValueInvalid, u8"%1的值不是 0、1、true 或 false，%2保持不变"},
    {NoteKind::OptionMissing, u8"缺少%1，%2保持不变"},
    {NoteKind::SleepTimeNotNumber, u8"%1不是数，%2保持不变"},
    {NoteKind::SleepTimeNotFinite, u8"%1的值 %2 不是有限的数，%3保持不变"},
    {NoteKind::SleepTimeUnreachable, u8"%1的值 %2 无法用小时和分钟写出，%3保持不变"},
    {NoteKind::SleepTimeRounded, u8"%1的值 %2 将按 13 位有效数字写为 %3"},
};

// Indexed by the underlying value of SettingName, so the entries must stay in the same order as
// the enumerators, one for each of the eight.
constexpr std::array<std::string_view, 8> kSettingNames{{
    u8"电池呼出",
    u8"单行/多行显示",
    u8"显示任务栏",
    u8"锁屏3G切换2G",
    u8"定时清理后台",
    u8"定时睡眠",
    u8"睡眠开始时间",
    u8"睡眠结束时间",
}};

// Limit, in UTF-8 characters rather than bytes, on how much of a piece of the file quoted keeps.
constexpr std::size_t kQuotedCharacters = 40;
// How many items listText writes out before it gives a count instead.
constexpr std::size_t kListedItems = 5;

}  // namespace

// The line prefix is written only for a nonzero line, because 0 means the refusal has no line.
std::string refusalText(const ReadRefusal& refusal) {
    std::string text;
    if (refusal.line > 0) text.append(u8"第 ").append(decimalText(refusal.line)).append(u8" 行：");
    // The loop does not stop at a match, so every entry whose problem matches is appended, and a
    // problem with no entry adds nothing.
    for (const ProblemText& entry : kProblemTexts) {
        if (entry.problem == refusal.problem) text.append(entry.text);
    }
    // An empty subject adds neither the colon nor the quotes.
    if (!refusal.subject.empty()) text.append(u8"：").append(quoted(refusal.subject));
    return text;
}

// If several entries match, the last one wins. A kind with no entry leaves the pattern empty, so
// the result is an empty string.
std::string noteText(NoteKind kind, const std::vector<std::string>& parts) {
    std::string_view pattern;
    for (const NotePattern& entry : kNotePatterns) {
        if (entry.kind == kind) pattern = entry.pattern;
    }
    std::string text;
    // Scans the pattern byte by byte. At a "%" that has a byte after it, that next byte minus '1'
    // gives the part's index.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A byte below '1' makes the subtraction negative, and the cast turns it into a huge
        // index. That index fails the range check, so the "%" is copied as it stands. The same
        // happens to a trailing "%" or a digit past the last part.
        const std::size_t part = i + 1 < pattern.size() && pattern[i] == '%'
                                     ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                     : parts.size();
        // For "%1不是数，%2保持不变" with parts {A, B}, the result is "A不是数，B保持不变". With only {A}, the
        // "%2" stays in the text literally.
        if (part < parts.size()) {
            text.append(parts[part]);
            // Skips the digit that was just consumed.
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

// There is no bounds check, so name must be one of the declared enumerators.
std::string_view settingName(SettingName name) {
    return kSettingNames[static_cast<std::size_t>(name)];
}

// Counts a character at each byte that is not a UTF-8 continuation byte (10xxxxxx). The cut
// therefore always falls before a lead byte and never splits a character.
std::string quoted(std::string_view fileText) {
    std::string text = u8"“";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < fileText.size(); ++i) {
        const auto byte = static_cast<unsigned char>(fileText[i]);
        const bool continuation = (byte & 0xC0) == 0x80;
        // The old count is compared, so the ellipsis goes in at the 41st character. A text of
        // exactly 40 characters is kept whole with no ellipsis.
        if (!continuation && characters++ == kQuotedCharacters) {
            text.append(u8"…");
            break;
        }
        // Control bytes and DEL become "?" one byte at a time. Bytes of multibyte characters are
        // 0x80 or above, so they pass through unchanged.
        text.push_back(byte < 0x20 || byte == 0x7F ? '?' : fileText[i]);
    }
    return text.append(u8"”");
}

// 24 bytes hold the 20 digits of the largest std::uint64_t, so to_chars cannot run out of room
// here.
std::string decimalText(std::uint64_t magnitude, bool negative) {
    std::array<char, 24> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    return (negative ? "-" : "") + std::string(buffer.data(), written.ptr);
}

// With seven items the result is the first five joined by "、", followed by " 等 7 个". The count is
// the total number of items, not the number left out.
std::string listText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kListedItems; ++i) {
        if (i > 0) text.append(u8"、");
        text.append(items[i]);
    }
    if (items.size() > kListedItems) {
        text.append(u8" 等 ").append(decimalText(items.size())).append(u8" 个");
    }
    return text;
}

}  // namespace torvane
