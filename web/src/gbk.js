// The sleep fields' text as the Windows program hands it to the core: each
// UTF-16 unit converted to code page 936 (GBK), a unit that GBK lacks becoming
// one "?". A surrogate pair is two units and so becomes "??".
//
// The table from UTF-16 to GBK comes from the browser's own GBK decoder, run
// once over every two-byte code and the one-byte euro sign. It is built on
// the first character beyond ASCII, so texts of digits never pay for it.

const kQuestionMark = 0x3f;
const kReplacementCharacter = 0xfffd;
const kEuroByte = 0x80;

// Every two-byte GBK code in byte order: lead 0x81..0xFE, trail 0x40..0x7E
// and 0x80..0xFE.
function allPairs() {
    const pairs = [];
    for (let lead = 0x81; lead <= 0xfe; ++lead) {
        for (let trail = 0x40; trail <= 0xfe; ++trail) {
            if (trail !== 0x7f) pairs.push((lead << 8) | trail);
        }
    }
    return pairs;
}

function isSurrogate(unit) {
    return unit >= 0xd800 && unit <= 0xdfff;
}

// The single UTF-16 unit a code decodes to, or -1.
function decodeOne(decoder, bytes) {
    const text = decoder.decode(bytes);
    return text.length === 1 ? text.charCodeAt(0) : -1;
}

// GBK code of every UTF-16 unit, 0 where GBK has none. Where the decoder
// gives one character for two codes, the first code wins: the single byte
// 0x80 for the euro sign (not A2E3), A1A1 for the ideographic space (not
// A3A0), as code page 936 encodes them.
export function buildGbkTable(decoder) {
    const table = new Uint16Array(0x10000);
    const claim = (unit, code) => {
        if (unit >= 0x80 && unit !== kReplacementCharacter && !isSurrogate(unit) && table[unit] === 0) {
            table[unit] = code;
        }
    };
    claim(decodeOne(decoder, Uint8Array.of(kEuroByte)), kEuroByte);

    const pairs = allPairs();
    const bytes = new Uint8Array(pairs.length * 2);
    pairs.forEach((code, i) => {
        bytes[2 * i] = code >> 8;
        bytes[2 * i + 1] = code & 0xff;
    });
    // One call for all codes; if any code does not give exactly one unit the
    // units no longer line up with the codes, and each is decoded alone.
    const all = decoder.decode(bytes);
    const lined = all.length === pairs.length;
    pairs.forEach((code, i) => {
        claim(lined ? all.charCodeAt(i) : decodeOne(decoder, bytes.subarray(2 * i, 2 * i + 2)), code);
    });
    return table;
}

// Returns encode(text) → Uint8Array of GBK bytes.
export function makeGbkEncoder(decoder) {
    let table = null;
    return function encode(text) {
        const bytes = new Uint8Array(text.length * 2);
        let length = 0;
        for (let i = 0; i < text.length; ++i) {
            const unit = text.charCodeAt(i);
            if (unit < 0x80) {
                bytes[length++] = unit;
                continue;
            }
            table ??= buildGbkTable(decoder);
            const code = table[unit];
            if (code === 0) {
                bytes[length++] = kQuestionMark;
            } else if (code <= 0xff) {
                bytes[length++] = code;
            } else {
                bytes[length++] = code >> 8;
                bytes[length++] = code & 0xff;
            }
        }
        return bytes.slice(0, length);
    };
}
