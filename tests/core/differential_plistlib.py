#!/usr/bin/env python3
"""A differential run of the reader against Python's plistlib.

Mutates copies of the program's documents (XML as written, plistlib's and
plistutil's XML and binary copies) with a seeded generator for a bounded
time, and asks both readers about every mutant. Where they disagree on the
verdict or on a value, one of RULES must explain it, each checking the
mutant itself and not only what the reader said; anything else fails.

    differential_plistlib.py ROUND_TRIP PLIST_TREE [SECONDS [SEED]]"""
import collections
import datetime
import os
import plistlib
import random
import re
import struct
import subprocess
import sys
import tempfile
import time
import traceback

MAX_DEPTH = 16
MAX_VALUES = 64 * 1024
MAX_TEXT = 256 * 1024
MAX_FILE = 64 * 1024

# ---------------------------------------------------------------- our side


def our_verdicts(inputs, plist_tree):
    stream = b"".join(b"%d\n" % len(data) + data for data in inputs)
    out = subprocess.run([plist_tree, "-"], input=stream, stdout=subprocess.PIPE,
                         check=True).stdout.decode()
    verdicts = []
    for line in out.splitlines():
        kind, rest = line.split(" ", 1)
        if kind == "accepted":
            verdicts.append(("accepted", parse_tree(rest)))
        else:
            problem, line_number, subject = rest.split(" ")
            verdicts.append(("refused", problem,
                             b"" if subject == "-" else bytes.fromhex(subject)))
    assert len(verdicts) == len(inputs)
    return verdicts


def parse_tree(text):
    """plist_tree's canonical form as nested tuples."""
    pos = 0

    def token():
        nonlocal pos
        start = pos
        while pos < len(text) and text[pos] not in ",:]}":
            pos += 1
        return text[start:pos]

    def value():
        nonlocal pos
        c = text[pos]
        if c == "{":
            pos += 1
            items = []
            while text[pos] != "}":
                key = bytes.fromhex(token()[1:])
                assert text[pos] == ":"
                pos += 1
                items.append((key, value()))
                if text[pos] == ",":
                    pos += 1
            pos += 1
            return ("d", tuple(items))
        if c == "[":
            pos += 1
            items = []
            while text[pos] != "]":
                items.append(value())
                if text[pos] == ",":
                    pos += 1
            pos += 1
            return ("a", tuple(items))
        t = token()
        if t[0] in "su":
            return (t[0], bytes.fromhex(t[1:]))
        if t[0] == "i":
            return ("i", int(t[1:]))
        if t[0] == "r":
            return ("r", t[1:])
        if t[0] == "o":
            return ("o", t[1:])
        return ("b", t == "t")

    result = value()
    assert pos == len(text)
    return result

# ---------------------------------------------------------- plistlib's side


class Shape(Exception):
    """plistlib's value has a shape the canonical form cannot hold."""


def their_verdict(data):
    """("accepted", value) or ("refused", the error, the source lines of
    plistlib's own code on its way to it)."""
    fmt = plistlib.FMT_BINARY if data.startswith(b"bplist00") else plistlib.FMT_XML
    try:
        value = plistlib.loads(data, fmt=fmt)
    except Exception as error:  # any refusal, whatever its kind
        cause = error.__context__ or error
        lines = [frame.line for frame in traceback.extract_tb(cause.__traceback__)
                 if frame.filename.endswith("plistlib.py")]
        return ("refused", f"{type(cause).__name__}: {cause}", "\n".join(lines))
    return ("accepted", value)


def features(value):
    """What plistlib's value holds beyond the reader's limits and types,
    walked in the reader's order with its limits."""
    found = set()
    values = text = 0

    def walk(x, depth, path):
        nonlocal values, text
        if isinstance(x, (list, dict)) and id(x) in path:
            found.add("cycle")
            return
        values += 1
        if values > MAX_VALUES:
            found.add("over-budget")
            return
        if isinstance(x, (list, dict)):
            if depth + 1 > MAX_DEPTH:
                found.add("too-deep")
                return
            if values + len(x) > MAX_VALUES:
                found.add("over-budget")
                return
            path.add(id(x))
            if isinstance(x, dict):
                for key in x:
                    if isinstance(key, str):
                        text += len(key.encode("utf-8", "surrogatepass"))
                    else:
                        found.add("non-string-key")
                if text > MAX_TEXT:
                    found.add("over-budget")
                children = list(x.values())
            else:
                children = x
            for child in children:
                if "over-budget" in found:
                    break
                walk(child, depth + 1, path)
            path.discard(id(x))
        elif isinstance(x, str):
            text += len(x.encode("utf-8", "surrogatepass"))
            if text > MAX_TEXT:
                found.add("over-budget")
        elif isinstance(x, int) and not isinstance(x, bool):
            if not -(1 << 63) <= x < 1 << 64:
                found.add("integer-range")

    walk(value, 0, set())
    return found


def canonical(x):
    if isinstance(x, dict):
        if any(not isinstance(k, str) for k in x):
            raise Shape("non-string key")
        return ("d", tuple(sorted((k.encode(), canonical(v)) for k, v in x.items())))
    if isinstance(x, list):
        return ("a", tuple(canonical(v) for v in x))
    if isinstance(x, bool):
        return ("b", x)
    if isinstance(x, int):
        return ("i", x)
    if isinstance(x, float):
        return ("r", struct.pack(">d", x).hex())
    if isinstance(x, str):
        return ("s", x.encode())
    if isinstance(x, bytes):
        return ("o", "data")
    if isinstance(x, datetime.datetime):
        return ("o", "date")
    if isinstance(x, plistlib.UID):
        return ("o", "UID")
    raise Shape(type(x).__name__)

# ------------------------------------------- the binary format, for rules


def trailer(data):
    if len(data) < 40:
        return None
    return struct.unpack(">6xBBQQQ", data[-32:])


def trailer_invalid(data):
    """Whether the trailer breaks the reader's documented checks."""
    t = trailer(data)
    if t is None or len(data) < 42:
        return True
    offset_size, ref_size, count, top, table = t
    end = len(data) - 32
    return (not 1 <= offset_size <= 8 or not 1 <= ref_size <= 8 or count == 0 or top >= count
            or not 8 < table <= end or count > (end - table) // offset_size)


def offsets(data):
    offset_size, _, count, _, table = trailer(data)
    return [int.from_bytes(data[table + i * offset_size: table + (i + 1) * offset_size], "big")
            for i in range(count)]


def object_problem(data, offset, table, ref_size):
    """Why the object at `offset` is one the reader refuses, if it is:
    'unsupported' for a type it does not take, 'extent' for one whose
    sizes are invalid or whose bytes pass the objects' end."""
    marker = data[offset]
    high, low = marker >> 4, marker & 0xF
    at = offset + 1

    def count():
        nonlocal at
        if low != 0xF:
            return low
        if at >= table:
            raise ValueError
        size_marker = data[at]
        if size_marker >> 4 != 1 or size_marker & 0xF > 3:
            raise ValueError
        size = 1 << (size_marker & 0xF)
        if at + 1 + size > table:
            raise ValueError
        value = int.from_bytes(data[at + 1: at + 1 + size], "big")
        at += 1 + size
        return value

    try:
        if high == 0:
            return None if marker in (0x08, 0x09) else "unsupported"
        if high == 1:
            length = 1 << low if low <= 4 else None
        elif high == 2:
            length = 1 << low if low in (2, 3) else None
        elif high == 3:
            length = 8 if low == 3 else None
        elif high == 4:
            length = count()
        elif high == 5:
            length = count()
        elif high == 6:
            length = 2 * count()
        elif high == 8:
            length = low + 1
        elif high in (0xA, 0xD):
            length = count() * ref_size * (2 if high == 0xD else 1)
        else:
            return "unsupported"
    except ValueError:
        return "extent"
    if length is None or at + length > table:
        return "extent"
    return None


def binary_objects_problems(data):
    """The problems of every object the offset table lists."""
    if not data.startswith(b"bplist00") or trailer_invalid(data):
        return set()
    offset_size, ref_size, count, top, table = trailer(data)
    found = set()
    for offset in offsets(data):
        if not 8 <= offset < table:
            found.add("offset")
            continue
        problem = object_problem(data, offset, table, ref_size)
        if problem:
            found.add(problem)
    return found

# ------------------------------------------------------------------- rules


def xml_text_real_rule(ours, theirs, data):
    # The reader keeps a <real> whose text is no number as such (the
    # generator writes "1.#INF" for an overflowing time); plistlib's
    # float() refuses the file or reads words and other forms.
    return (ours[0] == "accepted" and contains(ours[1], "u") and theirs[0] == "refused"
            and "could not convert string to float" in theirs[1])


def contains(tree, kind):
    if tree[0] == kind:
        return True
    if tree[0] == "d":
        return any(contains(v, kind) for _, v in tree[1])
    if tree[0] == "a":
        return any(contains(v, kind) for v in tree[1])
    return False


def refused_with(ours, *problems):
    return ours[0] == "refused" and ours[1] in problems


def plistlib_accepted(theirs):
    return theirs[0] == "accepted"


def is_binary(data):
    return data.startswith(b"bplist00")


def refused_for_dates_or_data(data, theirs):
    """plistlib refused only for a date, data or UID it could not convert:
    in a binary list the error comes from its conversion of a date or UID,
    and XML is taken once every <date> and <data> holds a valid one."""
    if is_binary(data):
        return "datetime" in theirs[2] or "UID(" in theirs[2]
    valid = re.sub(rb"<date>[^<]*</date>", b"<date>2000-01-01T00:00:00Z</date>", data)
    valid = re.sub(rb"<data>[^<]*</data>", b"<data></data>", valid)
    return their_verdict(valid)[0] == "accepted"


def integer_text_python_reads(subject):
    text = subject.decode("utf-8", "replace")
    try:
        int(text, 16) if text.startswith(("0x", "0X")) else int(text)
    except ValueError:
        return False
    return True


def xml_nesting(data):
    """The deepest nesting of <dict> and <array> elements in XML text."""
    depth = deepest = 0
    for closing, empty in re.findall(rb"<(/?)(?:dict|array)\s*(/?)>", data):
        if empty:
            continue
        depth += -1 if closing else 1
        deepest = max(deepest, depth)
    return deepest


def declared_version(data):
    match = re.match(rb"(\xef\xbb\xbf)?<\?xml\s+version\s*=\s*([\"'])(.*?)\2", data)
    return match.group(3) if match else None


def has_processing_instruction(data):
    """A <?...?> other than the XML declaration at the very start."""
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    return any(m.start() > 0 or not re.match(rb"<\?xml\s", data)
               for m in re.finditer(rb"<\?", data))


RULES = [
    ("limit: a file over 64 KB",
     lambda o, t, d, f: refused_with(o, "TooLarge") and len(d) > MAX_FILE),
    ("limit: dictionaries and arrays nested deeper than 16",
     lambda o, t, d, f: refused_with(o, "TooDeep")
     and ("too-deep" in f or (t[0] == "refused" and "RecursionError" in t[1])
          or not is_binary(d) and xml_nesting(d) > MAX_DEPTH)),
    ("limit: a tree that expands beyond 65536 values or 256 KB of text",
     lambda o, t, d, f: refused_with(o, "TooManyValues") and "over-budget" in f),
    ("binary: references forming a cycle, which plistlib builds as a cyclic value",
     lambda o, t, d, f: refused_with(o, "BinaryCycle") and "cycle" in f),
    ("binary: a trailer outside the reader's checks, which plistlib does not make",
     lambda o, t, d, f: refused_with(o, "BinaryTrailer") and is_binary(d) and trailer_invalid(d)
     and plistlib_accepted(t)),
    ("binary: an object offset into the header, the table or the trailer",
     lambda o, t, d, f: refused_with(o, "BinaryOffset") and "offset" in binary_objects_problems(d)),
    ("binary: an object whose sizes are invalid or whose bytes run past the objects "
     "(plistlib reads on into the table and trailer, and takes any size marker)",
     lambda o, t, d, f: refused_with(o, "BinaryObject") and "extent" in binary_objects_problems(d)),
    ("binary: a null or fill object, which plistlib reads as None or b''",
     lambda o, t, d, f: refused_with(o, "BinaryUnsupportedType")
     and "unsupported" in binary_objects_problems(d)),
    ("binary: a dictionary key that is no string",
     lambda o, t, d, f: refused_with(o, "BinaryKeyNotString") and "non-string-key" in f),
    ("an integer beyond -2^63 .. 2^64-1",
     lambda o, t, d, f: refused_with(o, "IntegerOutOfRange")
     and ("integer-range" in f or not is_binary(d) and
          not -(1 << 63) <= int(o[2].decode()) < 1 << 64)),
    ("a repeated dictionary key, of which plistlib keeps the last",
     lambda o, t, d, f: refused_with(o, "DuplicateKey") and plistlib_accepted(t)),
    ("XML: an integer text plistlib's int() reads (hexadecimal, underscores, other "
     "digits or blanks)",
     lambda o, t, d, f: refused_with(o, "BadInteger") and integer_text_python_reads(o[2])),
    ("XML: a real text that is no number, kept for the sleep-time rule",
     lambda o, t, d, f: xml_text_real_rule(o, t, d)),
    ("XML: a DTD internal subset",
     lambda o, t, d, f: refused_with(o, "XmlDtdSubset")
     and re.search(rb"<!DOCTYPE[^>]*\[|<!(ENTITY|ELEMENT|ATTLIST)", d)),
    ("XML: an encoding other than UTF-8 declared",
     lambda o, t, d, f: refused_with(o, "XmlEncoding") and o[2].upper() != b"UTF-8"),
    ("XML: UTF-16 text",
     lambda o, t, d, f: refused_with(o, "Utf16")
     and (d[:2] in (b"\xfe\xff", b"\xff\xfe") or 0 in d[:4])),
    ("XML: a version other than 1.0 in the XML declaration, which expat does not check",
     lambda o, t, d, f: refused_with(o, "XmlSyntax") and o[2] != b"1.0"
     and o[2] == declared_version(d)),
    ("XML: a plist version attribute other than 1.0, which plistlib ignores",
     lambda o, t, d, f: refused_with(o, "XmlPlistVersion") and o[2] != b"1.0"),
    ("XML: a document type other than plist's, which expat does not check",
     lambda o, t, d, f: refused_with(o, "XmlDoctype") and b"<!DOCTYPE" in d),
    ("XML: a root element other than <plist>, which plistlib ignores",
     lambda o, t, d, f: refused_with(o, "XmlNotPlistRoot") and o[2] != b"plist"),
    ("XML: an element plistlib ignores",
     lambda o, t, d, f: refused_with(o, "XmlUnknownElement")
     and o[2] not in (b"dict", b"array", b"string", b"integer", b"real", b"true", b"false",
                      b"date", b"data", b"key")),
    ("XML: an attribute plistlib ignores",
     lambda o, t, d, f: refused_with(o, "XmlAttribute") and re.search(rb"<[a-zA-Z]+\s+[^/>\s]", d)),
    ("XML: text where plistlib ignores it (between elements, in <true/> or <false/>)",
     lambda o, t, d, f: refused_with(o, "XmlUnexpectedText")),
    ("XML: an element inside a text element, where plistlib keeps the text after it",
     lambda o, t, d, f: refused_with(o, "XmlElementInText")),
    ("XML: a key without a value, which plistlib pairs with an element inside the next key",
     lambda o, t, d, f: refused_with(o, "XmlKeyWithoutValue")
     and re.search(rb"<key>[^<]*<(?![/!])", d)),
    ("XML: a processing instruction",
     lambda o, t, d, f: refused_with(o, "XmlProcessingInstruction")
     and has_processing_instruction(d)),
    ("XML: a CDATA section",
     lambda o, t, d, f: refused_with(o, "XmlCdata") and b"<![CDATA[" in d),
    ("XML: an undeclared entity, which expat skips under an external DTD",
     lambda o, t, d, f: refused_with(o, "XmlUnknownEntity")
     and re.search(rb"<!DOCTYPE[^>]*(PUBLIC|SYSTEM)", d)),
    ("XML: a second value in <plist>, of which plistlib keeps the last",
     lambda o, t, d, f: refused_with(o, "XmlSecondValue")),
    ("XML: <plist> without a value, which plistlib reads as None",
     lambda o, t, d, f: refused_with(o, "XmlEmptyPlist") and t == ("accepted", None)),
    ("XML: an empty key without a value, which plistlib drops",
     lambda o, t, d, f: refused_with(o, "XmlKeyWithoutValue") and o[2] == b""),
    ("XML: a <key> outside a dictionary or a value without one, after an element plistlib "
     "ignores",
     lambda o, t, d, f: refused_with(o, "XmlKeyOutsideDict", "XmlValueWithoutKey")
     and re.search(rb"<(?!/?(plist|dict|array|string|integer|real|true|false|date|data|key)\b)"
                   rb"[a-zA-Z]", d)),
    ("dates, data and UIDs, which plistlib converts and the reader keeps opaque",
     lambda o, t, d, f: o[0] == "accepted" and t[0] == "refused" and contains(o[1], "o")
     and refused_for_dates_or_data(d, t)),
]


def value_rule(ours, theirs):
    """Both accepted: the trees differ only where plistlib's float() read
    a <real> text that the reader keeps as text."""
    if ours == theirs:
        return True
    if ours[0] == "u" and theirs[0] == "r":
        try:
            return struct.pack(">d", float(ours[1].decode())).hex() == theirs[1]
        except ValueError:
            return False
    if ours[0] != theirs[0] or ours[0] not in "da" or len(ours[1]) != len(theirs[1]):
        return False
    if ours[0] == "d":
        return all(ka == kb and value_rule(a, b)
                   for (ka, a), (kb, b) in zip(ours[1], theirs[1]))
    return all(value_rule(a, b) for a, b in zip(ours[1], theirs[1]))


VALUE_RULE = "XML: a real text plistlib's float() reads (words, underscores, other digits)"


def explain(data, ours, theirs):
    """The rule that explains a disagreement, None when they agree, or
    raise when nothing does."""
    feature_set = set()
    their_tree = None
    if theirs[0] == "accepted":
        if theirs[1] is not None:
            feature_set = features(theirs[1])
        if not feature_set:
            try:
                their_tree = canonical(theirs[1])
            except Shape:
                pass
    if ours[0] == "accepted" and their_tree is not None:
        if ours[1] == their_tree:
            return None
        if value_rule(ours[1], their_tree):
            return VALUE_RULE
        return False
    if ours[0] == "refused" and theirs[0] == "refused":
        return None
    for name, rule in RULES:
        try:
            if rule(ours, theirs, data, feature_set):
                return name
        except (ValueError, IndexError, struct.error):
            continue
    return False

# --------------------------------------------------------------- mutations

XML_TOKENS = [
    b"<true/>", b"<false/>", b"<dict>", b"</dict>", b"<array>", b"</array>", b"<dict/>",
    b"<key>k</key>", b"<key></key>", b"<string>x</string>", b"<integer>7</integer>",
    b"<integer>0x1F</integer>", b"<integer>1_0</integer>", b"<integer>99999999999999999999</integer>",
    b"<real>1.#INF</real>", b"<real>inf</real>", b"<real>-1.#IND</real>", b"<real>1_5</real>",
    b"<real> 2.5e3 </real>", b"<real>nan</real>", b"&amp;", b"&lt;", b"&foo;", b"&#0;", b"&#x1F600;",
    b"&#65;", b"<!-- c -->", b"<![CDATA[x]]>", b"<?pi x?>", b"<!DOCTYPE plist [<!ENTITY a \"b\">]>",
    b"<!ENTITY a \"b\">", b"\r\n", b"\r", b"\t", b" ", b"\xef\xbb\xbf", b"\x00", b"\xc3\xa9",
    b"\xff", b"\xed\xa0\x80", b"<foo/>", b"<plist>", b"</plist>", b"<date>2024-01-01T00:00:00Z</date>",
    b"<date>x</date>", b"<data>AAEC</data>", b"<data>!</data>", b" version=\"1.0\"", b" id=\"x\"",
    b"<array>" * 20, b"</array>" * 20, b"]]>", b"--", b"<", b">", b"&", b"\"", b"'",
    b"encoding=\"ISO-8859-1\"", b"<string>\xe4\xb8\xad</string>",
]


def mutate_bytes(rng, data):
    data = bytearray(data)
    choice = rng.randrange(7)
    at = rng.randrange(len(data) + 1)
    if choice == 0 and data:
        data[rng.randrange(len(data))] = rng.randrange(256)
    elif choice == 1:
        data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 4)))
    elif choice == 2 and data:
        del data[at: at + rng.randint(1, 16)]
    elif choice == 3 and data:
        end = min(len(data), at + rng.randint(1, 64))
        data[at:at] = data[at:end]
    elif choice == 4:
        del data[at:]
    elif choice == 5:
        data[at:at] = rng.choice(XML_TOKENS)
    else:
        # A token at a tag boundary, where it changes the structure.
        bounds = [m.start() for m in re.finditer(rb"<", bytes(data))]
        if bounds:
            at = rng.choice(bounds)
        data[at:at] = rng.choice(XML_TOKENS)
    return bytes(data)


def mutate_binary(rng, data):
    data = bytearray(data)
    if trailer_invalid(bytes(data)) or rng.random() < 0.3:
        return mutate_bytes(rng, data)
    t = trailer(bytes(data))
    offset_size, ref_size, count, top, table = t
    choice = rng.randrange(6)
    end = len(data) - 32
    if choice == 0:
        # A trailer field to a small or random value.
        field = rng.choice([(6, 1), (7, 1), (8, 8), (16, 8), (24, 8)])
        value = rng.choice([0, 1, 2, 3, 9, count, count - 1, table, end,
                            rng.randrange(1 << (8 * field[1]))])
        data[end + field[0]: end + field[0] + field[1]] = \
            (value % (1 << (8 * field[1]))).to_bytes(field[1], "big")
    elif choice == 1 and count and table < end:
        # An offset table entry to some other position.
        i = rng.randrange(count)
        at = table + i * offset_size
        value = rng.choice([0, 7, 8, table - 1, table, len(data) - 1, rng.randrange(len(data))])
        data[at: at + offset_size] = (value % (1 << (8 * offset_size))).to_bytes(offset_size, "big")
    elif choice == 2 and count and table < end:
        # An object's marker to another type or size.
        i = rng.randrange(count)
        offset = int.from_bytes(data[table + i * offset_size: table + (i + 1) * offset_size], "big")
        if offset < len(data):
            data[offset] = rng.choice([rng.randrange(256), data[offset] ^ 0x10, data[offset] | 0x0F,
                                       0x00, 0x0F, 0x33, 0x80, 0xC1, 0x14, 0x15, 0x22])
    elif choice == 3 and count:
        # A reference to another object, itself or beyond the count.
        at = rng.randrange(8, max(9, table))
        data[at] = rng.choice([0, top, count - 1, count, rng.randrange(256)]) % 256
    elif choice == 4:
        # Shared references: every reference of a container to one object.
        i = rng.randrange(count) if count else 0
        offset = int.from_bytes(data[table + i * offset_size: table + (i + 1) * offset_size], "big")
        if offset < table and data[offset] >> 4 in (0xA, 0xD) and data[offset] & 0xF != 0xF:
            n = data[offset] & 0xF
            target = rng.randrange(count)
            for k in range(n * (2 if data[offset] >> 4 == 0xD else 1)):
                at = offset + 1 + k * ref_size
                data[at: at + ref_size] = target.to_bytes(ref_size, "big")
    else:
        del data[rng.randrange(len(data)):]
    return bytes(data)


def binary_plist(objects, top):
    """A binary list of encoded objects (1-byte references, 2-byte offsets)."""
    body = b"bplist00"
    table = b""
    for obj in objects:
        table += len(body).to_bytes(2, "big")
        body += obj
    return body + table + struct.pack(">6xBBQQQ", 2, 1, len(objects), top, len(body))


def limit_seeds(document):
    """Inputs at and beyond the limits and outside the subset, whole."""
    def nested(depth):
        value = []
        for _ in range(depth - 1):
            value = [value]
        return value

    # Fifteen references to the level below, six levels deep.
    dag = [b"\x09"] + [bytes([0xAF, 0x10, 15]) + bytes([level]) * 15 for level in range(6)]
    text = document.decode()
    return [
        plistlib.dumps(nested(16)), plistlib.dumps(nested(17)),
        plistlib.dumps(nested(16), fmt=plistlib.FMT_BINARY),
        plistlib.dumps(nested(17), fmt=plistlib.FMT_BINARY),
        binary_plist(dag, len(dag) - 1),
        binary_plist([b"\xa1\x00"], 0),
        document.replace(b"PropertyList-1.0.dtd\">", b"PropertyList-1.0.dtd\" [<!ELEMENT a ANY>]>"),
        text.replace("UTF-8", "UTF-16").encode("utf-16"),
        b"\xef\xbb\xbf" + document.replace(b"\n", b"\r\n"),
        document.replace(b"<plist", b"<!-- a comment -->\n<plist"),
    ]


def seeds(round_trip):
    folder = tempfile.mkdtemp()
    subprocess.run([round_trip, "write", folder], check=True)
    result = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        value = plistlib.loads(data)
        result += [data, plistlib.dumps(value), plistlib.dumps(value, fmt=plistlib.FMT_BINARY)]
        binary_path = os.path.join(folder, name + ".bin")
        subprocess.run(["plistutil", "-i", os.path.join(folder, name), "-o", binary_path,
                        "-f", "bin"], check=True)
        with open(binary_path, "rb") as f:
            result.append(f.read())
    return result + limit_seeds(result[0])


def main():
    round_trip, plist_tree = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 4.0
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    rng = random.Random(seed)
    corpus = seeds(round_trip)
    counts = collections.Counter()
    unexplained = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and len(unexplained) < 10:
        batch = []
        for _ in range(300):
            data = rng.choice(corpus)
            for _ in range(rng.choice([0, 1, 1, 1, 2, 3])):
                data = mutate_binary(rng, data) if is_binary(data) else mutate_bytes(rng, data)
            batch.append(data)
        for data, ours in zip(batch, our_verdicts(batch, plist_tree)):
            theirs = their_verdict(data)
            rule = explain(data, ours, theirs)
            if rule is None:
                counts["agree: " + ("both accept" if ours[0] == "accepted" else "both refuse")] += 1
            elif rule:
                counts["explained: " + rule] += 1
            else:
                unexplained.append((data, ours, theirs))
    total = sum(counts.values()) + len(unexplained)
    print(f"{total} mutants (seed {seed}, {seconds:g} s)")
    for name, count in sorted(counts.items()):
        print(f"{count:7d}  {name}")
    for data, ours, theirs in unexplained:
        print("UNEXPLAINED:", data[:2000], "\n  ours:", str(ours)[:500], "\n  plistlib:",
              str(theirs)[:500])
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
