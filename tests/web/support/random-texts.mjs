// Random and hostile sleep texts for the differential test: number-like
// texts in every mix of half- and full-width forms, blanks of both kinds,
// characters outside GBK, lone surrogates and very long texts, from a seeded
// generator so that a failure can be run again.

// mulberry32: small, fast and good enough to pick test texts.
export function randomSource(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    const pick = (items) => items[below(items.length)];
    return { next, below, pick };
}

const kBlanks = [' ', '\t', '\v', '\f', '\u3000', ' ', '\u3000', '\r', '\n'];
const kStoppers = [
    'a', 'x', 'e', '~', '～', '★', '☆', '￥', '＄', '€', '。', '·', '—', '―', '中', '数', 'ガ', '가', 'ก',
    '\u00a0', '\u2003', '\u0080', '\u00ff', '\ufffd', '\ufeff', '\ue000', '\ue5e5', '\ufe10', '\u{1f600}', '\u{20087}', '\ud800', '\udc00',
];
const kHostile = [
    '1e999999999999', '-1e-999999999999', '4.9e-324', '2.2250738585072011e-308', '1.7976931348623157e308', '1e23',
    '0.1', '-0', '00000', '.5', '5.', '-.5e1', '1e', '1e+', 'e5', '+', '-', '', '0x10', '1d2', '９９９９９９９９９９９９９９',
    '5.8333624999125', '0.000000000000000000001', '123456789012345678901234567890',
];

// One character in its half- or full-width form.
function widen(character, random) {
    if (random.next() < 0.7) return character;
    const code = character.charCodeAt(0);
    return code > 0x20 && code < 0x7f ? String.fromCharCode(code + 0xfee0) : character;
}

function digits(random, most) {
    let text = '';
    for (let n = random.below(most + 1); n > 0; --n) text += String(random.below(10));
    return text;
}

function numberLike(random) {
    let text = '';
    for (let n = random.below(3); n > 0; --n) text += random.pick(kBlanks);
    if (random.next() < 0.4) text += random.pick(['+', '-']);
    text += digits(random, random.next() < 0.1 ? 400 : 6);
    if (random.next() < 0.5) text += random.pick(['.', '.', '。']) + digits(random, 8);
    if (random.next() < 0.3) text += random.pick(['e', 'E', 'd', 'D']) + random.pick(['', '+', '-']) + digits(random, 4);
    let tail = '';
    for (let n = random.below(3); n > 0; --n) tail += random.pick([...kStoppers, ...kBlanks, digits(random, 2)]);
    return [...text].map((character) => widen(character, random)).join('') + tail;
}

// Any UTF-16 units at all, surrogates included.
function anyUnits(random) {
    let text = '';
    for (let n = random.below(8); n > 0; --n) text += String.fromCharCode(1 + random.below(0xffff));
    return text;
}

export function randomText(random) {
    const kind = random.next();
    if (kind < 0.6) return numberLike(random);
    if (kind < 0.8) return random.pick(kHostile);
    if (kind < 0.97) return anyUnits(random);
    return random.pick(['　', ' ', '9', '１']).repeat(1000 + random.below(4000)) + numberLike(random);
}
