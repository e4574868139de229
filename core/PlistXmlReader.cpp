// XML property lists: the part of XML 1.0 they use, in UTF-8. No DTD
// subset, no entity but the five predefined ones and character references,
// no processing instruction or CDATA section; elements and values nest at
// most kPlistMaxDepth deep. One pass over the text, recursing once per
// level of nesting.

#include <array>
#include <cstdint>
#include <optional>

#include "PlistNumbers.h"
#include "PlistParsers.h"

namespace torvane::plist {

namespace {

// The UTF-8 form of U+FEFF, accepted once at the very start.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Any byte of 0x80 or above counts as part of a name, so names with non-ASCII characters are read
// as whole byte runs without decoding. Wrong names are then caught by exact comparison with the
// names this reader knows.
bool isNameByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '_' || byte == ':' || byte == '-' ||
           byte == '.' || byte >= 0x80;
}

// ASCII-only, so "utf-8" matches "UTF-8".
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The Char production of XML 1.0.
bool isXmlChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// `at` is the byte offset of the lead byte, later turned into the refusal's line.
struct BadCharacter {
    std::size_t at;
    ReadProblem problem;
};

// The first byte that is not well-formed UTF-8 (no overlong form, no
// surrogate, nothing beyond U+10FFFF) or not an XML character.
std::optional<BadCharacter> findBadCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            if (!isXmlChar(lead)) return BadCharacter{i, ReadProblem::InvalidCharacter};
            ++i;
            continue;
        }
        // Length and the range of the second byte, which rules out overlong
        // forms, surrogates and values beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only start overlong two-byte forms, and F5 to FF lie beyond U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form of something under U+0800.
            // After ED one above 9F would encode a surrogate, U+D800 to U+DFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be overlong, under U+10000. After F4 one above
            // 8F would pass U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return BadCharacter{i, ReadProblem::InvalidUtf8};
        }
        // The length test comes first, so a sequence cut off by the end of the text is refused
        // before any byte past the end is read.
        if (length > text.size() - i || byte(i + 1) < low || byte(i + 1) > high) {
            return BadCharacter{i, ReadProblem::InvalidUtf8};
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
                return BadCharacter{i, ReadProblem::InvalidUtf8};
            }
        }
        // U+FFFE and U+FFFF
        if (lead == 0xEF && byte(i + 1) == 0xBF && byte(i + 2) >= 0xBE) {
            return BadCharacter{i, ReadProblem::InvalidCharacter};
        }
        i += length;
    }
    return std::nullopt;
}

// The elements that stand for a value, and <key>.
enum class Element { Dict, Array, String, Integer, Real, True, False, Date, Data, Key, Other };

// Matching is exact and case-sensitive: "Dict" is Other.
Element elementNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        Element element;
    };
    static constexpr std::array<Named, 10> kElements{{
        {"dict", Element::Dict},
        {"array", Element::Array},
        {"string", Element::String},
        {"integer", Element::Integer},
        {"real", Element::Real},
        {"true", Element::True},
        {"false", Element::False},
        {"date", Element::Date},
        {"data", Element::Data},
        {"key", Element::Key},
    }};
    for (const Named& named : kElements) {
        if (named.name == name) return named.element;
    }
    return Element::Other;
}

// `name` is a view into the document text. `version` is set only when <plist> carries the
// attribute.
struct StartTag {
    std::string_view name;
    bool empty = false;  // <name/>
    std::optional<std::string> version;
};

// A cursor-driven reader over the whole document. Every method returns false on failure after
// fail() records the problem at the current `at_`, and each caller returns at once. The first
// failure therefore ends the read with `at_` still where it was detected. One TreeBudget counts
// all values and text of the document.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : text_(text) {}

    bool readDocument(PlistValue& root);

    // The line is worked out only here, on failure. NotPlist gets none, since such text was never
    // read as XML.
    ReadRefusal refusal() const {
        ReadRefusal refusal = refusal_;
        if (refusal.problem != ReadProblem::NotPlist) refusal.line = lineOf(failedAt_);
        return refusal;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    TreeBudget budget_;
    ReadRefusal refusal_;
    std::size_t failedAt_ = 0;

    // Callers that want the refusal to point at an earlier place, such as a tag's start, set `at_`
    // back before calling. It always returns false, so `return fail(...)` both records and
    // propagates.
    bool fail(ReadProblem problem, std::string_view subject = {}) {
        refusal_.problem = problem;
        refusal_.subject = std::string(subject);
        failedAt_ = at_;
        return false;
    }
    // Moving to the end makes the reported line the last one.
    bool truncated() {
        at_ = text_.size();
        return fail(ReadProblem::XmlTruncated);
    }

    // Lines end with LF, CR LF or CR.
    std::size_t lineOf(std::size_t at) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
            if (text_[i] == '\n' ||
                (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) {
                ++line;
            }
        }
        return line;
    }

    bool atEnd() const { return at_ >= text_.size(); }
    // Callers check atEnd() first.
    char peek() const { return text_[at_]; }
    // substr stops at the end of the text, so near the end the shorter piece simply compares
    // unequal.
    bool startsWith(std::string_view s) const { return text_.substr(at_, s.size()) == s; }
    // "<name" followed by something that cannot continue the name.
    bool startsWithTag(std::string_view name) const {
        const std::size_t end = at_ + 1 + name.size();
        return text_.substr(at_, 1) == "<" && text_.substr(at_ + 1, name.size()) == name &&
               (end >= text_.size() || !isNameByte(text_[end]));
    }

    // Returns whether any space was skipped, for places where XML requires space between parts.
    bool skipSpace() {
        const std::size_t start = at_;
        while (!atEnd() && isXmlSpace(peek())) ++at_;
        return at_ > start;
    }
    // May be empty; callers decide whether that is an error.
    std::string_view readName() {
        const std::size_t start = at_;
        while (!atEnd() && isNameByte(peek())) ++at_;
        return text_.substr(start, at_ - start);
    }

    bool skipComment();
    bool skipMisc();
    bool toNextTag();
    bool readDeclaration();
    bool readDoctype();
    bool readLiteral(std::string& out, bool publicId);
    bool readReference(std::string& out);
    bool readAttributeValue(std::string& out);
    bool readStartTag(StartTag& tag);
    bool readEndTag(std::string_view name);
    bool readText(const StartTag& tag, std::string& out);
    bool readValue(PlistValue& out, int depth);
    bool readContainer(const StartTag& tag, PlistValue& out, int depth);
};

// Called at "<!--". The search starts after the opener, so its own "--" is not taken as the close;
// in "<!---->" the close is found right after it.
bool XmlReader::skipComment() {
    // "--" ends a comment and must be followed by ">".
    const std::size_t close = text_.find("--", at_ + 4);
    // No byte left for the '>' after "--" counts as a cut-off file.
    if (close == std::string_view::npos || close + 2 >= text_.size()) return truncated();
    if (text_[close + 2] != '>') {
        // XML forbids "--" inside a comment, so one not followed by '>' is refused where it
        // stands.
        at_ = close;
        return fail(ReadProblem::XmlSyntax, "--");
    }
    at_ = close + 3;
    return true;
}

// White space and comments between markup.
bool XmlReader::skipMisc() {
    for (;;) {
        skipSpace();
        if (startsWith("<!--")) {
            if (!skipComment()) return false;
        } else if (startsWith("<?")) {
            return fail(ReadProblem::XmlProcessingInstruction);
        } else {
            return true;
        }
    }
}

// Past white space and comments to the '<' of the next tag.
bool XmlReader::toNextTag() {
    if (!skipMisc()) return false;
    if (atEnd()) return truncated();
    if (peek() != '<') return fail(ReadProblem::XmlUnexpectedText);
    // CDATA and the DTD declarations are tested before the catch-all "<!", so each gets its own
    // problem.
    if (startsWith("<![CDATA[")) return fail(ReadProblem::XmlCdata);
    if (startsWith("<!ENTITY") || startsWith("<!ELEMENT") || startsWith("<!ATTLIST")) {
        return fail(ReadProblem::XmlDtdSubset);
    }
    // A DOCTYPE is read only at its one place in readDocument; anywhere this is reached it is
    // refused.
    if (startsWith("<!DOCTYPE")) return fail(ReadProblem::XmlDoctype);
    if (startsWith("<!")) return fail(ReadProblem::XmlSyntax, "<!");
    return true;
}

// <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, the last two
// optional; already known to start with "<?xml" and white space.
bool XmlReader::readDeclaration() {
    // Past "<?xml"; the caller has seen the white space after it.
    at_ += 5;
    struct Pseudo {
        std::string_view name;
        bool required;
    };
    constexpr std::array<Pseudo, 3> kOrder{
        {{"version", true}, {"encoding", false}, {"standalone", false}}};
    std::size_t next = 0;
    for (;;) {
        const bool spaced = skipSpace();
        if (atEnd()) return truncated();
        if (startsWith("?>")) break;
        const std::size_t nameAt = at_;
        const std::string_view name = readName();
        // Each pseudo-attribute needs space before it, so "version='1.0'encoding=..." is refused.
        if (!spaced || name.empty()) return fail(ReadProblem::XmlSyntax, "<?xml");
        while (next < kOrder.size() && kOrder[next].name != name && !kOrder[next].required) ++next;
        if (next == kOrder.size() || kOrder[next].name != name) {
            at_ = nameAt;
            return fail(ReadProblem::XmlSyntax, name);
        }
        skipSpace();
        if (atEnd()) return truncated();
        if (peek() != '=') return fail(ReadProblem::XmlSyntax, name);
        ++at_;
        skipSpace();
        std::string value;
        const std::size_t valueAt = at_;
        if (!readLiteral(value, false)) return false;
        // Every encoding passes this test; a name other than UTF-8 is refused below as XmlEncoding
        // instead of XmlSyntax.
        const bool allowed = name == "version"    ? value == "1.0"
                             : name == "encoding" ? true
                                                  : value == "yes" || value == "no";
        if (!allowed) {
            at_ = valueAt;
            return fail(ReadProblem::XmlSyntax, value);
        }
        if (name == "encoding" && !equalsIgnoringAsciiCase(value, "UTF-8")) {
            at_ = valueAt;
            return fail(ReadProblem::XmlEncoding, value);
        }
        ++next;
    }
    // "<?xml ?>" has no version.
    if (next == 0) return fail(ReadProblem::XmlSyntax, "<?xml");
    at_ += 2;
    return true;
}

// A quoted literal without references: a system identifier, or a public
// one (restricted to the characters XML allows there).
bool XmlReader::readLiteral(std::string& out, bool publicId) {
    if (atEnd()) return truncated();
    const char quote = peek();
    if (quote != '"' && quote != '\'') return fail(ReadProblem::XmlSyntax);
    // The first matching quote closes the literal, so the other kind of quote may appear inside.
    // References are not expanded.
    const std::size_t close = text_.find(quote, at_ + 1);
    if (close == std::string_view::npos) return truncated();
    out.assign(text_.substr(at_ + 1, close - at_ - 1));
    if (publicId) {
        // The PubidChar set of XML, apart from letters and digits.
        constexpr std::string_view kPunctuation = " \r\n-'()+,./:=?;!*#@$_%";
        for (const char c : out) {
            const bool alphanumeric =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!alphanumeric && kPunctuation.find(c) == std::string_view::npos) {
                return fail(ReadProblem::XmlDoctype);
            }
        }
    }
    at_ = close + 1;
    return true;
}

// <!DOCTYPE plist PUBLIC "..." "...">, <!DOCTYPE plist SYSTEM "..."> or
// <!DOCTYPE plist>; an internal subset is refused before it is read.
bool XmlReader::readDoctype() {
    // Past "<!DOCTYPE".
    at_ += 9;
    if (!skipSpace()) return fail(ReadProblem::XmlDoctype);
    const std::string_view name = readName();
    if (name != "plist") return fail(ReadProblem::XmlDoctype, name);
    bool spaced = skipSpace();
    if (atEnd()) return truncated();
    // An internal subset is refused at its '[' before anything in it is read, so none of its
    // declarations can apply.
    if (peek() == '[') return fail(ReadProblem::XmlDtdSubset);
    if (peek() != '>') {
        const std::string_view keyword = readName();
        // The keyword must follow white space, and only PUBLIC or SYSTEM is known.
        if (!spaced || (keyword != "PUBLIC" && keyword != "SYSTEM")) {
            return fail(ReadProblem::XmlDoctype, keyword);
        }
        std::string literal;
        if (keyword == "PUBLIC") {
            if (!skipSpace()) return fail(ReadProblem::XmlDoctype);
            if (!readLiteral(literal, true)) return false;
        }
        // Both forms end with a system literal after white space. The identifiers are checked for
        // form and then dropped; nothing is loaded from them.
        if (!skipSpace()) return fail(ReadProblem::XmlDoctype);
        if (!readLiteral(literal, false)) return false;
        skipSpace();
        if (atEnd()) return truncated();
        if (peek() == '[') return fail(ReadProblem::XmlDtdSubset);
        if (peek() != '>') return fail(ReadProblem::XmlDoctype);
    }
    ++at_;
    return true;
}

// &lt; &gt; &amp; &apos; &quot; &#decimal; &#xhex;
bool XmlReader::readReference(std::string& out) {
    const std::size_t start = at_;
    ++at_;
    if (!atEnd() && peek() == '#') {
        ++at_;
        // Only a lowercase 'x' starts a hexadecimal reference, as XML requires.
        const bool hex = !atEnd() && peek() == 'x';
        if (hex) ++at_;
        std::uint32_t value = 0;
        bool digits = false;
        for (; !atEnd(); ++at_) {
            const char c = peek();
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<std::uint32_t>(c - '0');
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (hex && c >= 'A' && c <= 'F') {
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                break;
            }
            digits = true;
            // Anything beyond U+10FFFF is refused below; stop growing there.
            value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + digit;
        }
        if (atEnd()) return truncated();
        // "&#;" and "&#65 " are refused.
        if (!digits || peek() != ';') return fail(ReadProblem::XmlSyntax, "&#");
        ++at_;
        // "&#0;" or "&#xD800;" is refused, with the position set back to the '&'.
        if (!isXmlChar(value)) {
            at_ = start;
            return fail(ReadProblem::InvalidCharacter);
        }
        appendUtf8(out, value);
        return true;
    }
    const std::string_view name = readName();
    if (atEnd()) return truncated();
    // "&;" and "& x" are refused.
    if (name.empty() || peek() != ';') return fail(ReadProblem::XmlSyntax, "&");
    ++at_;
    struct Predefined {
        std::string_view name;
        char character;
    };
    static constexpr std::array<Predefined, 5> kPredefined{
        {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}}};
    for (const Predefined& entity : kPredefined) {
        if (entity.name == name) {
            out.push_back(entity.character);
            return true;
        }
    }
    // Any other name, for example "&nbsp;", is refused with the whole reference, '&' through ';',
    // as subject.
    at_ = start;
    return fail(ReadProblem::XmlUnknownEntity, text_.substr(start, name.size() + 2));
}

bool XmlReader::readAttributeValue(std::string& out) {
    if (atEnd()) return truncated();
    const char quote = peek();
    if (quote != '"' && quote != '\'') return fail(ReadProblem::XmlSyntax);
    ++at_;
    for (;;) {
        if (atEnd()) return truncated();
        const char c = peek();
        if (c == quote) break;
        // XML forbids a raw '<' in an attribute value.
        if (c == '<') return fail(ReadProblem::XmlSyntax, "<");
        if (c == '&') {
            if (!readReference(out)) return false;
        } else {
            out.push_back(c);
            ++at_;
        }
    }
    ++at_;
    return true;
}

// At '<': the name, the attributes (only <plist> has one: version) and the
// end of the tag.
bool XmlReader::readStartTag(StartTag& tag) {
    // Past '<'. The name is stored even on later failure so that readDocument can inspect it.
    ++at_;
    tag.name = readName();
    if (tag.name.empty()) return fail(ReadProblem::XmlSyntax, "<");
    for (;;) {
        const bool spaced = skipSpace();
        if (atEnd()) return truncated();
        if (startsWith("/>")) {
            at_ += 2;
            tag.empty = true;
            return true;
        }
        if (peek() == '>') {
            ++at_;
            return true;
        }
        const std::size_t attributeAt = at_;
        const std::string_view name = readName();
        // An attribute needs space before it.
        if (!spaced || name.empty()) return fail(ReadProblem::XmlSyntax, tag.name);
        // Any attribute on another element, any other attribute on <plist> and a second version
        // are all refused, pointing at the attribute.
        if (tag.name != "plist" || name != "version" || tag.version) {
            at_ = attributeAt;
            return fail(ReadProblem::XmlAttribute, tag.name);
        }
        skipSpace();
        if (atEnd()) return truncated();
        if (peek() != '=') return fail(ReadProblem::XmlSyntax, name);
        ++at_;
        skipSpace();
        tag.version.emplace();
        if (!readAttributeValue(*tag.version)) return false;
    }
}

// At "</".
bool XmlReader::readEndTag(std::string_view name) {
    at_ += 2;
    const std::size_t nameAt = at_;
    const std::string_view found = readName();
    // A name that runs to the end of the text counts as a cut-off file, not a mismatch.
    if (atEnd()) return truncated();
    if (found != name) {
        at_ = nameAt;
        return fail(ReadProblem::XmlMismatchedTag, found);
    }
    // Space is allowed between the name and '>', as in "</dict >".
    skipSpace();
    if (atEnd()) return truncated();
    if (peek() != '>') return fail(ReadProblem::XmlSyntax, name);
    ++at_;
    return true;
}

// The character data of an element up to and with its end tag; comments
// are left out, line ends become LF as XML prescribes.
bool XmlReader::readText(const StartTag& tag, std::string& out) {
    // <name/> has empty text and no end tag to read.
    if (tag.empty) return true;
    for (;;) {
        if (atEnd()) return truncated();
        const char c = peek();
        if (c == '<') {
            if (startsWith("</")) break;
            if (startsWith("<!--")) {
                if (!skipComment()) return false;
                continue;
            }
            if (startsWith("<![CDATA[")) return fail(ReadProblem::XmlCdata);
            if (startsWith("<?")) return fail(ReadProblem::XmlProcessingInstruction);
            // Text elements hold no nested elements.
            return fail(ReadProblem::XmlElementInText, tag.name);
        }
        if (c == '&') {
            if (!readReference(out)) return false;
        } else if (c == '\r') {
            out.push_back('\n');
            ++at_;
            if (!atEnd() && peek() == '\n') ++at_;
        } else if (c == ']' && startsWith("]]>")) {
            return fail(ReadProblem::XmlSyntax, "]]>");
        } else {
            out.push_back(c);
            ++at_;
        }
    }
    // The budget counts the text after references and line ends are resolved, including keys and
    // text that is later dropped.
    if (!budget_.takeText(out.size())) return fail(ReadProblem::TooManyValues);
    return readEndTag(tag.name);
}

// At the '<' of a value's start tag. `depth` counts the dictionaries and
// arrays around it.
bool XmlReader::readValue(PlistValue& out, int depth) {
    // Each value counts one, containers included, before anything is read.
    if (!budget_.takeValues(1)) return fail(ReadProblem::TooManyValues);
    // Refusals about the element as a whole point back at its start tag.
    const std::size_t tagAt = at_;
    StartTag tag;
    if (!readStartTag(tag)) return false;
    std::string text;
    switch (elementNamed(tag.name)) {
        case Element::Dict:
        case Element::Array:
            // The container reads its own end tag.
            return readContainer(tag, out, depth);
        case Element::String:
            out.type = PlistType::String;
            return readText(tag, out.text);
        case Element::Integer: {
            const std::size_t textAt = at_;
            if (!readText(tag, text)) return false;
            const IntegerTextResult integer = readIntegerText(text);
            // The problem is BadInteger or IntegerOutOfRange, reported at the start of the text
            // with the trimmed text as subject.
            if (!integer.value) {
                at_ = textAt;
                return fail(integer.problem, trimXmlSpace(text));
            }
            out.type = PlistType::Integer;
            out.integer = *integer.value;
            return true;
        }
        case Element::Real: {
            if (!readText(tag, text)) return false;
            const std::optional<double> real = readRealText(text);
            // Text that is no number, such as "1.#INF", is kept as UnreadableReal with real 0.0
            // instead of refusing the file.
            out.type = real ? PlistType::Real : PlistType::UnreadableReal;
            out.real = real.value_or(0.0);
            out.text = std::string(trimXmlSpace(text));
            return true;
        }
        case Element::True:
        case Element::False: {
            const std::size_t textAt = at_;
            if (!readText(tag, text)) return false;
            // "<true/>" and "<true> </true>" pass; any other text is refused.
            if (!trimXmlSpace(text).empty()) {
                at_ = textAt;
                return fail(ReadProblem::XmlUnexpectedText, tag.name);
            }
            out.type = PlistType::Boolean;
            out.boolean = tag.name == "true";
            return true;
        }
        case Element::Date:
        case Element::Data:
            out.type = PlistType::Opaque;
            out.text = std::string(tag.name);
            // The text is read and budgeted but not kept; the element name stands in for it.
            return readText(tag, text);
        case Element::Key:
            // A <key> where a value is expected, such as in an array or as the root.
            at_ = tagAt;
            return fail(ReadProblem::XmlKeyOutsideDict);
        case Element::Other:
            break;
    }
    at_ = tagAt;
    return fail(ReadProblem::XmlUnknownElement, tag.name);
}

// <dict> with <key> and value pairs, or <array>.
bool XmlReader::readContainer(const StartTag& tag, PlistValue& out, int depth) {
    // The root container has depth 0 and is checked as level 1, so 16 nested containers pass and a
    // 17th is refused.
    if (depth + 1 > kPlistMaxDepth) return fail(ReadProblem::TooDeep);
    const bool isDict = tag.name == "dict";
    out.type = isDict ? PlistType::Dictionary : PlistType::Array;
    if (tag.empty) return true;
    for (;;) {
        if (!toNextTag()) return false;
        // The end tag's name is checked by readEndTag after the loop, so "</array>" closing a
        // <dict> is a mismatch.
        if (startsWith("</")) break;
        if (isDict) {
            const std::size_t keyAt = at_;
            StartTag keyTag;
            if (!readStartTag(keyTag)) return false;
            if (keyTag.name != "key") {
                at_ = keyAt;
                // A known value element where a key belongs means the key is missing.
                const bool isValue = elementNamed(keyTag.name) != Element::Other;
                return fail(
                    isValue ? ReadProblem::XmlValueWithoutKey : ReadProblem::XmlUnknownElement,
                    keyTag.name);
            }
            std::string key;
            if (!readText(keyTag, key)) return false;
            if (!toNextTag()) return false;
            // A key followed by the end of the dictionary or by another key has no value.
            if (startsWith("</") || startsWithTag("key")) {
                return fail(ReadProblem::XmlKeyWithoutValue, key);
            }
            out.keys.push_back(std::move(key));
        }
        // The item is added before it is read, so keys and items keep matching indices; on failure
        // the whole tree is dropped anyway.
        out.items.emplace_back();
        if (!readValue(out.items.back(), depth + 1)) return false;
    }
    if (!readEndTag(tag.name)) return false;
    // Duplicates are checked once after the end tag, over all keys, with the repeated key as
    // subject.
    if (const std::string* key = repeatedKey(out.keys)) {
        return fail(ReadProblem::DuplicateKey, *key);
    }
    return true;
}

bool XmlReader::readDocument(PlistValue& root) {
    // At most one byte-order mark.
    if (startsWith(kUtf8Bom)) at_ += kUtf8Bom.size();
    {
        // Something other than markup is no XML, let alone a property list.
        std::size_t first = at_;
        while (first < text_.size() && isXmlSpace(text_[first])) ++first;
        // Empty text, text of only blanks or text not starting with '<' is NotPlist, which carries
        // no line.
        if (first == text_.size() || text_[first] != '<') return fail(ReadProblem::NotPlist);
    }
    // The whole text is checked once before parsing, so later steps read bytes without checking
    // their encoding, and the refusal points at the bad byte.
    if (const auto bad = findBadCharacter(text_)) {
        at_ = bad->at;
        return fail(bad->problem);
    }
    // The declaration comes first or not at all.
    if (startsWith("<?xml") && at_ + 5 < text_.size() && isXmlSpace(text_[at_ + 5])) {
        if (!readDeclaration()) return false;
    }
    if (!skipMisc()) return false;
    // Accepted once, after the declaration, space and comments.
    if (startsWith("<!DOCTYPE")) {
        if (!readDoctype()) return false;
    }
    if (!toNextTag()) return false;

    const std::size_t rootAt = at_;
    StartTag plistTag;
    if (!readStartTag(plistTag)) {
        // <html lang="en"> says more as "no property list" than as an
        // attribute it may not have.
        if (refusal_.problem == ReadProblem::XmlAttribute && plistTag.name != "plist") {
            at_ = rootAt;
            return fail(ReadProblem::XmlNotPlistRoot, plistTag.name);
        }
        return false;
    }
    if (plistTag.name != "plist") {
        at_ = rootAt;
        return fail(ReadProblem::XmlNotPlistRoot, plistTag.name);
    }
    // The version attribute may be missing; if present it must be "1.0".
    if (plistTag.version && *plistTag.version != "1.0") {
        at_ = rootAt;
        return fail(ReadProblem::XmlPlistVersion, *plistTag.version);
    }
    // "<plist/>" and "<plist></plist>" hold no value.
    if (plistTag.empty) return fail(ReadProblem::XmlEmptyPlist);
    if (!toNextTag()) return false;
    if (startsWith("</")) return fail(ReadProblem::XmlEmptyPlist);
    if (!readValue(root, 0)) return false;
    if (!toNextTag()) return false;
    // The plist holds exactly one value.
    if (!startsWith("</")) return fail(ReadProblem::XmlSecondValue);
    if (!readEndTag("plist")) return false;
    // Only space and comments may follow "</plist>".
    if (!skipMisc()) return false;
    if (!atEnd()) return fail(ReadProblem::XmlAfterEnd);
    return true;
}

}  // namespace

// On failure `root` may be partly filled; readPlist uses it only when this returns true. `refusal`
// is written only on failure.
bool readXmlPlist(std::string_view bytes, PlistValue& root, ReadRefusal& refusal) {
    XmlReader reader(bytes);
    if (reader.readDocument(root)) return true;
    refusal = reader.refusal();
    return false;
}

}  // namespace torvane::plist
