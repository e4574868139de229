/*
 * Exercises readPlist, readIntegerText and readRealText on input that must be read and input that
 * must be refused. The XML tests feed layout variants, escapes and number texts, then inspect the
 * resulting PlistValue tree. The binary tests build files with BinaryPlistBuilder, sometimes
 * patching raw bytes or rewriting objects after they are added. hostileInputs gathers malformed,
 * oversized, cyclic and explosive inputs, each paired with the ReadProblem it must raise. The last
 * test runs each of them through both readPlist and readSettingsFile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryPlist.h"
#include "Documents.h"
#include "PlistNumbers.h"
#include "PlistReader.h"
#include "SettingsExpectations.h"
#include "SettingsFile.h"
#include "UntouchedSettings.h"

namespace torvane {
namespace {

using testing::BinaryPlistBuilder;

// Appends piece times times after reserving the final size once. A times of zero returns an empty
// string.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text.append(piece);
    return text;
}

// Puts depth empty arrays inside one plist element, so nested(2) is
// <plist><array><array></array></array></plist>. Only the arrays count toward depth, not the plist
// element.
std::string nested(std::size_t depth) {
    return "<plist>" + repeated("<array>", depth) + repeated("</array>", depth) + "</plist>";
}

// Accepted XML forms: the documents' values come out whatever the layout.
TEST(PlistReader, XmlLayoutsThatHoldTheSameValues) {
    // The four forms differ in byte-order mark, declarations, quote style, spaces inside tags,
    // comments, line endings, key order and how the ampersand is spelled. Every form must still
    // give a dictionary whose A is x&y and whose B is an array.
    const std::vector<std::string> forms = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
        "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n"
        "<dict>\n\t<key>A</key>\n\t<string>x&amp;y</string>\n\t<key>B</key>\n\t<array/>\n</dict>\n"
        "</plist>\n",
        "\xEF\xBB\xBF<plist><dict><key>B</key><array></array><key>A</key><string>x&#38;y</string>"
        "</dict></plist>",
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\r\n<!-- a note -->\r\n"
        "<plist version = '1.0' >\r<dict >\r<key>A</key><!-- x --><string>x&#x26;y</string>"
        "<key>B</key>\r\n<array\n/></dict></plist>\r\n<!-- end -->",
        "  <!DOCTYPE plist SYSTEM \"x.dtd\"><plist><dict><key>A</key><string>x<!-- -->&amp;y"
        "</string><key>B</key><array/></dict>\n</plist>",
    };
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        const PlistReadResult result = readPlist(form);
        // On failure the refusal's problem is printed as its integer value, which shows which
        // check refused the form.
        ASSERT_TRUE(result.root) << static_cast<int>(result.refusal.problem);
        const PlistValue& root = *result.root;
        EXPECT_EQ(root.type, PlistType::Dictionary);
        ASSERT_NE(root.find("A"), nullptr);
        EXPECT_EQ(root.find("A")->text, "x&y");
        ASSERT_NE(root.find("B"), nullptr);
        EXPECT_EQ(root.find("B")->type, PlistType::Array);
    }
}

TEST(PlistReader, StringTextAsXmlDefinesIt) {
    // Inside a string, CR LF and a lone CR both become LF, while a CR written as &#13; survives.
    // Named entities and decimal or hex character references decode to UTF-8.
    const PlistReadResult result = readPlist(
        "<plist><array><string>a\r\nb\rc&#13;&lt;&gt;&apos;&quot;&#x4E2D;&#128512;</string>"
        "<string/><string>   </string><date>2024-01-01T00:00:00Z</date><data>AA==</data>"
        "</array></plist>");
    ASSERT_TRUE(result.root);
    const std::vector<PlistValue>& items = result.root->items;
    ASSERT_EQ(items.size(), 5u);
    // The last two references decode to a three-byte and a four-byte UTF-8 sequence; the second
    // lies outside the Basic Multilingual Plane.
    EXPECT_EQ(items[0].text, "a\nb\nc\r<>'\"\xE4\xB8\xAD\xF0\x9F\x98\x80");
    // An empty string element gives an empty text, and a string of only spaces keeps its spaces,
    // so string content is never trimmed.
    EXPECT_EQ(items[1].text, "");
    EXPECT_EQ(items[2].text, "   ");
    // Date and data elements are not decoded and come back as Opaque values.
    EXPECT_EQ(items[3].type, PlistType::Opaque);
    EXPECT_EQ(items[4].type, PlistType::Opaque);
}

TEST(PlistReader, IntegerTexts) {
    struct Case {
        const char* text;
        bool negative;
        std::uint64_t magnitude;
        // problem is compared only when read is false; the {} in the readable cases
        // value-initialises it.
        ReadProblem problem;  // when refused
        bool read;
    };
    // Signs are optional, surrounding whitespace is ignored, and -0 comes back as non-negative
    // zero. The range is asymmetric: magnitudes up to 2^64-1 are read when positive but only up to
    // 2^63 when negative. One past either bound gives IntegerOutOfRange rather than BadInteger. An
    // empty text, hex, a decimal point, underscores and a space after the sign all give
    // BadInteger.
    const Case cases[] = {
        {"0", false, 0, {}, true},
        {"-0", false, 0, {}, true},
        {"-2", true, 2, {}, true},
        {"+7", false, 7, {}, true},
        {" \n 42\t", false, 42, {}, true},
        {"18446744073709551615", false, 18446744073709551615u, {}, true},
        {"-9223372036854775808", true, 9223372036854775808u, {}, true},
        {"18446744073709551616", false, 0, ReadProblem::IntegerOutOfRange, false},
        {"-9223372036854775809", false, 0, ReadProblem::IntegerOutOfRange, false},
        {"0x10", false, 0, ReadProblem::BadInteger, false},
        {"1.0", false, 0, ReadProblem::BadInteger, false},
        {"1_000", false, 0, ReadProblem::BadInteger, false},
        {"- 1", false, 0, ReadProblem::BadInteger, false},
        {"", false, 0, ReadProblem::BadInteger, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const IntegerTextResult result = readIntegerText(c.text);
        ASSERT_EQ(result.value.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(result.value->negative, c.negative);
            EXPECT_EQ(result.value->magnitude, c.magnitude);
        } else {
            EXPECT_EQ(result.problem, c.problem);
        }
    }
}

// A strict grammar, as Python's float() reads it but without its words
// (inf, nan), underscores or other digits; anything else is no number,
// which leaves the file readable.
TEST(PlistReader, RealTexts) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // 1e400 overflows to infinity and -1e-400 underflows to negative zero, yet both still count as
    // numbers here. A non-finite value is only refused when the sleep time is read in
    // SettingsFileTest. Spellings such as 1.#INF, words and non-ASCII digits give no number.
    const Case cases[] = {
        {"81000", 81000.0},
        {" -1.5e3\n", -1500.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"+5", 5.0},
        {"1E+05", 1e5},
        {"0.1", 0.1},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e-400", -0.0},
        {"1.#INF", std::nullopt},
        {"-1.#IND", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1_000", std::nullopt},
        {"0x10", std::nullopt},
        {"1d5", std::nullopt},
        {"--1", std::nullopt},
        {"1.5.5", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // a full-width digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readRealText(c.text), c.value);
        // A text that fails the grammar does not refuse the file: the element parses as
        // UnreadableReal, so the rest of the document stays usable.
        const PlistReadResult result =
            readPlist("<plist><real>" + std::string(c.text) + "</real></plist>");
        ASSERT_TRUE(result.root);
        EXPECT_EQ(result.root->type, c.value ? PlistType::Real : PlistType::UnreadableReal);
    }
}

TEST(PlistReader, DepthLimitIsSixteenContainers) {
    // Sixteen nested arrays are read, and a seventeenth gives TooDeep.
    EXPECT_TRUE(readPlist(nested(16)).root);
    EXPECT_EQ(readPlist(nested(17)).refusal.problem, ReadProblem::TooDeep);

    for (const std::size_t depth : {16u, 17u}) {
        BinaryPlistBuilder builder;
        // The innermost empty array is one level and each loop pass wraps one more, so depth
        // arrays exist in all. The binary limit must match the XML one at sixteen.
        std::uint64_t inner = builder.array({});
        for (std::size_t level = 1; level < depth; ++level) inner = builder.array({inner});
        const PlistReadResult result = readPlist(builder.build(inner));
        EXPECT_EQ(result.root.has_value(), depth == 16) << depth;
    }
}

TEST(PlistReader, BinaryValues) {
    BinaryPlistBuilder builder;
    // Each item exercises one binary encoding. Objects passed to add are raw bytes for a single
    // object, and the expectations below give the value each must decode to.
    const std::uint64_t items[] = {
        builder.integer(-2),
        builder.add(std::string("\x10\xFF", 2)),  // 255: one byte, unsigned
        builder.add(std::string("\x14", 1) + std::string(8, '\0') + std::string(8, '\xFF')),
        builder.add(std::string("\x22\x3F\xC0\x00\x00", 5)),  // 1.5 as a float
        builder.real(81000.5),
        builder.boolean(true),
        builder.add(std::string("\x63\x4E\x2D\xD8\x3D\xDE\x00", 7)),  // UTF-16: 中😀
        builder.add(std::string("\x33", 1) + std::string(8, '\0')),   // a date
        builder.add(std::string("\x42\x01\x02", 3)),                  // data
        builder.add(std::string("\x80\x05", 2)),                      // a UID
    };
    const std::uint64_t key = builder.ascii("k");
    const std::uint64_t root =
        builder.dictionary({key}, {builder.array({std::begin(items), std::end(items)})});
    const PlistReadResult result = readPlist(builder.build(root));
    ASSERT_TRUE(result.root) << static_cast<int>(result.refusal.problem);
    // format records that the binary encoding was detected rather than XML.
    EXPECT_EQ(result.format, PlistFormat::Binary);
    const std::vector<PlistValue>& values = result.root->find("k")->items;
    ASSERT_EQ(values.size(), 10u);
    // is() compares sign and magnitude together, so -2 here means negative with magnitude 2.
    EXPECT_TRUE(values[0].integer.is(-2));
    EXPECT_TRUE(values[1].integer.is(255));
    EXPECT_EQ(values[2].integer.magnitude, 18446744073709551615u);
    EXPECT_EQ(values[3].real, 1.5);
    EXPECT_EQ(values[4].real, 81000.5);
    EXPECT_TRUE(values[5].boolean);
    EXPECT_EQ(values[6].text, "\xE4\xB8\xAD\xF0\x9F\x98\x80");
    // Dates, data and UIDs are not decoded; the text of each holds the name of its kind instead.
    EXPECT_EQ(values[7].text, "date");
    EXPECT_EQ(values[8].text, "data");
    EXPECT_EQ(values[9].text, "UID");
}

// One refused input: a label for the trace, the raw bytes, and the ReadProblem that both readers
// must report.
struct Hostile {
    const char* what;
    std::string bytes;
    ReadProblem problem;
};

// Declares lol plus lol1 to lol9, each level holding ten references to the level below. &lol9;
// would therefore expand to 10^9 copies of lol, about 3 GB. The reader must refuse the internal
// DTD subset before expanding anything.
std::string billionLaughs() {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        text += "<!ENTITY lol" + std::to_string(i) + " \"" +
                repeated("&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";", 10) +
                "\">\n";
    }
    return text + "]>\n<plist><string>&lol9;</string></plist>";
}

// Widens each byte to a two-byte unit, zero byte first for big-endian, after an optional FE FF or
// FF FE mark. Only ASCII input converts correctly, because no transcoding is done.
std::string utf16(std::string_view ascii, bool bigEndian, bool mark) {
    std::string text;
    if (mark) text += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        text += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return text;
}

// A binary list with one object, a true, whose trailer or offset table is
// altered by `damage`.
std::string damagedBinary(void (*damage)(std::string&)) {
    // Built by the builder's own writer, so each damage lambda changes exactly one byte of an
    // otherwise valid file.
    BinaryPlistBuilder builder;
    std::string bytes = builder.build(builder.array({builder.boolean(true)}));
    damage(bytes);
    return bytes;
}

// Text inputs are listed directly. Binary inputs that need a builder are appended in blocks below,
// ending with single bad objects each wrapped in an array.
std::vector<Hostile> hostileInputs() {
    // A real panel-order document is the valid base that the size and UTF-16 cases pad or
    // re-encode, so only the named defect can cause the refusal.
    const std::string document = buildPanelOrder(testing::untouchedSettings());
    // An empty input is its own problem, while whitespace alone is NotPlist. For one byte over the
    // limit, the document is padded with newlines to exactly kPlistMaxFileSize + 1 bytes; a
    // 700-byte document, for example, gets kPlistMaxFileSize - 699 newlines. Each damagedBinary
    // lambda overwrites one byte counted back from the end, which lands in the trailer field or
    // offset-table entry that the case names.
    std::vector<Hostile> cases = {
        {"empty", "", ReadProblem::Empty},
        {"plain text", "hello, world\n", ReadProblem::NotPlist},
        {"JSON", "{\"PanelEnabled\": 1}", ReadProblem::NotPlist},
        {"white space only", " \n\t", ReadProblem::NotPlist},
        {"HTML", "<!DOCTYPE html><html lang=\"en\"><body></body></html>", ReadProblem::XmlDoctype},
        {"other XML", "<?xml version=\"1.0\"?><svg xmlns=\"x\"/>", ReadProblem::XmlNotPlistRoot},
        {"10 MB", document + std::string(10 * 1024 * 1024, ' '), ReadProblem::TooLarge},
        {"one byte over the limit",
         document + std::string(kPlistMaxFileSize + 1 - document.size(), '\n'),
         ReadProblem::TooLarge},
        {"nesting far past the limit", nested(4000), ReadProblem::TooDeep},
        {"entity bomb", billionLaughs(), ReadProblem::XmlDtdSubset},
        {"internal DTD subset", "<!DOCTYPE plist [<!ELEMENT plist ANY>]><plist><true/></plist>",
         ReadProblem::XmlDtdSubset},
        {"entity declared outside a DTD", "<plist><!ENTITY a \"b\"><true/></plist>",
         ReadProblem::XmlDtdSubset},
        {"external entity",
         "<!DOCTYPE plist SYSTEM \"file:///etc/passwd\"><plist><string>&xxe;</string></plist>",
         ReadProblem::XmlUnknownEntity},
        {"UTF-16LE with a mark", utf16(document, false, true), ReadProblem::Utf16},
        {"UTF-16BE with a mark", utf16(document, true, true), ReadProblem::Utf16},
        {"UTF-16LE without a mark", utf16(document, false, false), ReadProblem::Utf16},
        {"UTF-16BE without a mark", utf16(document, true, false), ReadProblem::Utf16},
        {"Latin-1 declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><true/></plist>",
         ReadProblem::XmlEncoding},
        {"not UTF-8", "<plist><string>\xCA\xFD\xBE\xDD</string></plist>", ReadProblem::InvalidUtf8},
        {"overlong UTF-8", "<plist><string>\xC0\xBC</string></plist>", ReadProblem::InvalidUtf8},
        {"a surrogate in UTF-8", "<plist><string>\xED\xA0\x80</string></plist>",
         ReadProblem::InvalidUtf8},
        {"a control character", "<plist><string>\x01</string></plist>",
         ReadProblem::InvalidCharacter},
        {"a zero character reference", "<plist><string>&#0;</string></plist>",
         ReadProblem::InvalidCharacter},
        {"a reference beyond Unicode", "<plist><string>&#x110000;</string></plist>",
         ReadProblem::InvalidCharacter},
        {"64 KB of ampersands", "<plist><string>" + repeated("&", 65000) + "</string></plist>",
         ReadProblem::XmlSyntax},
        {"a comment of 60 KB never closed", "<plist><!--" + repeated("- ", 30000),
         ReadProblem::XmlTruncated},
        {"comments opened in comments", repeated("<!--", 16000), ReadProblem::XmlSyntax},
        {"a processing instruction", "<?php echo 1; ?><plist><true/></plist>",
         ReadProblem::XmlProcessingInstruction},
        {"CDATA", "<plist><string><![CDATA[x]]></string></plist>", ReadProblem::XmlCdata},
        {"unknown element", "<plist><dict><key>a</key><foo/></dict></plist>",
         ReadProblem::XmlUnknownElement},
        {"attribute", "<plist><dict id=\"1\"/></plist>", ReadProblem::XmlAttribute},
        {"text between elements", "<plist><array>x<true/></array></plist>",
         ReadProblem::XmlUnexpectedText},
        {"element in a string", "<plist><string>a<true/></string></plist>",
         ReadProblem::XmlElementInText},
        {"crossed tags", "<plist><array><dict></array></dict></plist>",
         ReadProblem::XmlMismatchedTag},
        {"plist version 2", "<plist version=\"2.0\"><true/></plist>", ReadProblem::XmlPlistVersion},
        {"empty plist", "<plist></plist>", ReadProblem::XmlEmptyPlist},
        {"two roots", "<plist><true/><false/></plist>", ReadProblem::XmlSecondValue},
        {"key in an array", "<plist><array><key>a</key></array></plist>",
         ReadProblem::XmlKeyOutsideDict},
        {"value without key", "<plist><dict><true/></dict></plist>",
         ReadProblem::XmlValueWithoutKey},
        {"key without value", "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
         ReadProblem::XmlKeyWithoutValue},
        {"content after the end", "<plist><true/></plist><plist/>", ReadProblem::XmlAfterEnd},
        {"repeated key", "<plist><dict><key>a</key><true/><key>a</key><false/></dict></plist>",
         ReadProblem::DuplicateKey},
        {"text in true", "<plist><true>yes</true></plist>", ReadProblem::XmlUnexpectedText},
        {"double hyphen in a comment", "<plist><!-- a -- b --><true/></plist>",
         ReadProblem::XmlSyntax},
        {"cut in a tag", "<plist><dict><key>a</ke", ReadProblem::XmlTruncated},
        {"binary version 01", "bplist01" + std::string(40, '\0'), ReadProblem::BinaryVersion},
        {"binary shorter than a trailer", "bplist00\x08", ReadProblem::BinaryTrailer},
        {"offset table beyond the trailer",
         damagedBinary([](std::string& b) { b[b.size() - 1] = '\x7F'; }),
         ReadProblem::BinaryTrailer},
        {"offset table in the header", damagedBinary([](std::string& b) { b[b.size() - 1] = 4; }),
         ReadProblem::BinaryTrailer},
        {"no objects", damagedBinary([](std::string& b) { b[b.size() - 17] = 0; }),
         ReadProblem::BinaryTrailer},
        {"top object beyond the count", damagedBinary([](std::string& b) { b[b.size() - 9] = 2; }),
         ReadProblem::BinaryTrailer},
        {"offset size 0", damagedBinary([](std::string& b) { b[b.size() - 26] = 0; }),
         ReadProblem::BinaryTrailer},
        {"reference size 9", damagedBinary([](std::string& b) { b[b.size() - 25] = 9; }),
         ReadProblem::BinaryTrailer},
        {"huge object count", damagedBinary([](std::string& b) { b[b.size() - 24] = '\x7F'; }),
         ReadProblem::BinaryTrailer},
        {"offset beyond the objects",
         damagedBinary([](std::string& b) { b[b.size() - 33] = '\x40'; }),
         ReadProblem::BinaryOffset},
        {"offset in the header", damagedBinary([](std::string& b) { b[b.size() - 33] = 3; }),
         ReadProblem::BinaryOffset},
    };

    {
        BinaryPlistBuilder builder;
        // The array refers to object 5, yet the builder ends up holding only that array and the
        // boolean added after it.
        const std::uint64_t root = builder.array({5});
        builder.boolean(true);
        cases.push_back(
            {"reference beyond the objects", builder.build(root), ReadProblem::BinaryReference});
    }
    {
        BinaryPlistBuilder builder;
        // A placeholder is added first so that index 0 exists. It is then replaced by an array
        // whose only reference is 0 itself.
        builder.add("");
        builder.replace(0, builder.arrayObject({0}));
        cases.push_back({"an array holding itself", builder.build(0), ReadProblem::BinaryCycle});
    }
    {
        BinaryPlistBuilder builder;
        // The dictionary can only refer to middle once middle exists. So top starts as an empty
        // placeholder and is rewritten afterwards, with one-byte references to key and middle,
        // giving top to middle to top.
        const std::uint64_t top = builder.add("");
        const std::uint64_t key = builder.ascii("PanelEnabled");
        const std::uint64_t middle = builder.array({top});
        builder.replace(top, std::string("\xD1", 1) + BinaryPlistBuilder::bigEndian(key, 1) +
                                 BinaryPlistBuilder::bigEndian(middle, 1));
        cases.push_back({"a dictionary reached from its own value", builder.build(top),
                         ReadProblem::BinaryCycle});
    }
    {
        // Fifteen references to the level below, six levels: 15^6 values
        // from a file of some 200 bytes.
        BinaryPlistBuilder builder;
        std::uint64_t level = builder.boolean(true);
        // Each array repeats one reference, so the file grows by one small object per level while
        // full expansion multiplies by fifteen.
        for (int i = 0; i < 6; ++i) level = builder.array(std::vector<std::uint64_t>(15, level));
        cases.push_back(
            {"a DAG whose expansion explodes", builder.build(level), ReadProblem::TooManyValues});
    }
    {
        // One 60 KB string referred to five times.
        BinaryPlistBuilder builder(1);
        // Sharing the string keeps the file near 60 KB, but expanding all five references would
        // give 300,000 characters.
        const std::uint64_t text = builder.ascii(std::string(60000, 'a'));
        cases.push_back({"a shared string too long to expand",
                         builder.build(builder.array(std::vector<std::uint64_t>(5, text))),
                         ReadProblem::TooManyValues});
    }
    {
        BinaryPlistBuilder builder;
        std::uint64_t inner = builder.array({});
        // One thousand nested arrays, far past the sixteen allowed, checks that the binary reader
        // stops before recursing that deep.
        for (int level = 1; level < 1000; ++level) inner = builder.array({inner});
        cases.push_back(
            {"binary nesting far past the limit", builder.build(inner), ReadProblem::TooDeep});
    }
    {
        BinaryPlistBuilder builder;
        // An integer object used as a dictionary key.
        const std::uint64_t key = builder.integer(1);
        cases.push_back({"a key that is no string",
                         builder.build(builder.dictionary({key}, {builder.boolean(true)})),
                         ReadProblem::BinaryKeyNotString});
    }
    {
        BinaryPlistBuilder builder;
        // Two distinct string objects with equal text serve as both keys and values. Only the
        // equality of the keys can cause the refusal.
        const std::uint64_t a = builder.ascii("a");
        const std::uint64_t b = builder.ascii("a");
        cases.push_back({"a repeated binary key", builder.build(builder.dictionary({a, b}, {a, b})),
                         ReadProblem::DuplicateKey});
    }
    // Objects the reader does not take, each alone in an array.
    const Hostile badObjects[] = {
        {"a null", std::string(1, '\0'), ReadProblem::BinaryUnsupportedType},
        {"a set", "\xC0", ReadProblem::BinaryUnsupportedType},
        {"a fill byte", "\x0F", ReadProblem::BinaryUnsupportedType},
        {"a 32-byte integer", "\x15", ReadProblem::BinaryObject},
        {"a 16-byte integer beyond 64 bits",
         "\x14" + std::string(7, '\0') + "\x01" + std::string(8, '\0'),
         ReadProblem::IntegerOutOfRange},
        {"a negative 16-byte integer below -2^63",
         "\x14" + std::string(8, '\xFF') + std::string(8, '\0'), ReadProblem::IntegerOutOfRange},
        {"a 3-byte real", std::string("\x21\x00\x00", 3), ReadProblem::BinaryObject},
        {"an integer cut by the offset table", "\x13\x01", ReadProblem::BinaryObject},
        {"a string longer than the objects", "\x5F\x10\xFF", ReadProblem::BinaryObject},
        {"a count whose marker is no integer", "\x5F\x20\x01", ReadProblem::BinaryObject},
        {"an array longer than the objects", "\xAF\x10\x30", ReadProblem::BinaryObject},
        {"a non-ASCII ASCII string", "\x51\xC3", ReadProblem::BinaryString},
        {"a lone surrogate", std::string("\x61\xD8\x00", 3), ReadProblem::BinaryString},
        {"a lone low surrogate", std::string("\x61\xDC\x00", 3), ReadProblem::BinaryString},
    };
    // Each bad object goes through the same path as a valid array item, so the refusal can only
    // come from the object's own bytes.
    for (const Hostile& bad : badObjects) {
        BinaryPlistBuilder builder;
        const std::uint64_t reference = builder.add(bad.bytes);
        cases.push_back({bad.what, builder.build(builder.array({reference})), bad.problem});
    }
    return cases;
}

// Each input is checked at both layers: readPlist and readSettingsFile must name the same problem.
// Applying the refused file's change to untouched settings must leave them equal, so a refusal
// never carries partial edits.
TEST(PlistReader, HostileInputsAreRefusedWithTheirReasonAndChangeNothing) {
    for (const Hostile& c : hostileInputs()) {
        SCOPED_TRACE(c.what);
        const PlistReadResult plist = readPlist(c.bytes);
        EXPECT_FALSE(plist.root);
        EXPECT_EQ(plist.refusal.problem, c.problem);
        const SettingsFileResult settings = readSettingsFile(c.bytes);
        testing::expectRefused(settings, c.problem);
        GeneratorSettings applied = testing::untouchedSettings();
        applySettingsChange(settings.change, applied);
        testing::expectSameSettings(applied, testing::untouchedSettings());
    }
}

}  // namespace
}  // namespace torvane
