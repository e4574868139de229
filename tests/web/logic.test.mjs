// The page's own rules that need no browser: its copy of the sleep fields'
// rules, run on the cases the core's rules run (tests/cases/sleep-fields.tsv),
// the conversion of their text to GBK, the modules' reading of decimal
// numbers against the native core's, the reader's module on hostile files,
// and the page as the oldest browser it runs in, Safari 14, reads it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import { SettingsReader, startCore } from '../../web/src/core-module.js';
import { buildGbkTable, makeGbkEncoder } from '../../web/src/gbk.js';
import { acceptedPart, firstLine, leadingInteger, steppedValue } from '../../web/src/sleep-fields.js';
import { corePath, nearestDoubleModulePath, nearestDoublesTool, pagePath, readerPath, rootDir, testRequire } from './support/environment.mjs';
import { binaryPlist, cyclicBinaryPlist } from './support/fixtures.mjs';
import { randomSource } from './support/random-texts.mjs';
import { builtCoreTables, referenceDocuments, untouchedSettings } from './support/reference.mjs';

// One case a line: its kind and columns separated by tabs, texts as JSON
// strings; blank lines and lines starting with # are none.
function sleepFieldCases() {
    const file = readFileSync(`${rootDir}/tests/cases/sleep-fields.tsv`, 'utf8');
    return file.split('\n').flatMap((line, index) => {
        if (line === '' || line.startsWith('#')) return [];
        const [kind, ...columns] = line.split('\t');
        const at = `line ${index + 1}`;
        if (kind === 'read' && columns.length === 2) return [{ kind, at, text: JSON.parse(columns[0]), value: Number(columns[1]) }];
        if (kind === 'step' && columns.length === 4 && (columns[2] === 'up' || columns[2] === 'down')) {
            return [{ kind, at, field: columns[0], text: JSON.parse(columns[1]), up: columns[2] === 'up', value: Number(columns[3]) }];
        }
        if (kind === 'typed' && columns.length === 2) return [{ kind, at, text: JSON.parse(columns[0]), kept: JSON.parse(columns[1]) }];
        throw new Error(`sleep-fields.tsv, ${at} is no case: ${line}`);
    });
}

describe('the sleep fields\' rules, on the core\'s cases', () => {
    const cases = sleepFieldCases();
    // Each field's range as the page gets it: from the core's table.
    const ranges = new Map(builtCoreTables().sleepFields.map((field) => [field.setting, field]));
    const kinds = new Set(cases.map(({ kind }) => kind));
    test('the case file holds every kind of case', () => assert.deepEqual([...kinds].sort(), ['read', 'step', 'typed']));

    for (const one of cases) {
        const text = JSON.stringify(one.text);
        if (one.kind === 'read') {
            test(`${one.at}: ${text} reads as ${one.value}`, () => assert.equal(leadingInteger(one.text), one.value));
        } else if (one.kind === 'step') {
            test(`${one.at}: ${text} ${one.up ? '▲' : '▼'} in ${one.field} gives ${one.value}`, () => {
                const range = ranges.get(one.field);
                assert.ok(range, `no sleep field fills ${one.field}`);
                assert.equal(steppedValue(one.text, range, one.up), one.value);
            });
        } else {
            test(`${one.at}: typed ${text} keeps ${JSON.stringify(one.kept)}`, () => assert.equal(acceptedPart(one.text), one.kept));
        }
    }
});

describe('a paste', () => {
    test('keeps the text before its first line break', () => {
        assert.equal(firstLine('5\r\n6\r\n'), '5');
        assert.equal(firstLine('7\r8'), '7');
        assert.equal(firstLine('\n5'), '');
        assert.equal(firstLine('\t3\t4'), '\t3\t4');
    });
});

describe('the conversion to GBK', () => {
    const gbk = makeGbkEncoder(new TextDecoder('gbk'));
    const hex = (text) => Buffer.from(gbk(text)).toString('hex');

    test('converts ASCII, full-width forms and CJK as code page 936 does', () => {
        assert.equal(hex('12.5'), '31322e35');
        assert.equal(hex('１２．５'), 'a3b1a3b2a3aea3b5');
        assert.equal(hex('　'), 'a1a1');
        assert.equal(hex('数据'), 'cafdbedd');
        assert.equal(hex('€'), '80');
    });

    test('gives one "?" for each UTF-16 unit that GBK lacks, surrogates included', () => {
        assert.equal(hex('a\u{1F600}b'), '613f3f62');
        assert.equal(hex('1\uD8005'), '313f35');
        assert.equal(hex('\uDC002'), '3f32');
        assert.equal(hex('9\uAC00\u0E01'), '393f3f');
    });

    // A decoder that gives one character for two codes, as browsers' GBK
    // decoders do for the ideographic space (A1A1, A3A0) and the euro sign
    // (0x80, A2E3).
    const twoCodesForOne = {
        decode(bytes) {
            const real = new TextDecoder('gbk');
            if (bytes.length === 1) return real.decode(bytes);
            let text = '';
            for (let i = 0; i < bytes.length; i += 2) {
                const code = (bytes[i] << 8) | bytes[i + 1];
                text += code === 0xa3a0 ? '\u3000' : code === 0xa2e3 ? '€' : real.decode(bytes.subarray(i, i + 2));
            }
            return text;
        },
    };

    test('where two codes decode to one character, the first one wins, as in code page 936', () => {
        const encode = makeGbkEncoder(twoCodesForOne);
        assert.equal(Buffer.from(encode('　€')).toString('hex'), 'a1a180');
        const table = buildGbkTable(twoCodesForOne);
        assert.equal(table[0x3000], 0xa1a1);
        assert.equal(table[0x20ac], 0x80);
    });

    test('builds the same table decoding code by code as decoding all codes at once', () => {
        const oneByOne = {
            decode(bytes) {
                // Garbles any call for more than one code, as a decoder whose
                // output does not line up with the codes would.
                return bytes.length > 2 ? '' : new TextDecoder('gbk').decode(bytes);
            },
        };
        assert.deepEqual(buildGbkTable(oneByOne), buildGbkTable(new TextDecoder('gbk')));
    });
});

describe('the modules\' reading of decimal numbers', () => {
    // [digits, exponent]: ties and near-ties where a reading that rounds
    // twice, or stops at 17 digits, goes wrong, at both ends of the range.
    const tie = (digits, exponent) => [[digits, exponent], [`${digits}1`, exponent - 1]];
    const kHard = [
        ['1', 23], ['9007199254740993', 0], ['9007199254740995', 0],
        ...tie(`9007199254740993${'0'.repeat(700)}`, -700),
        ['1' + '0'.repeat(800), -800],
        ['22250738585072011', -324], ['22250738585072014', -324], ['49406564584124654', -340],
        ['24703282292062327', -340], ['24703282292062328', -340],
        ['17976931348623157', 292], ['17976931348623158', 292], ['17976931348623159', 292],
        // Halfway between the largest double and 2^1024, and half the
        // smallest double (2^-1075), written out in full.
        ...tie((((1n << 54n) - 1n) << 970n).toString(), 0),
        ...tie((5n ** 1075n).toString(), -1075),
    ];

    test('give the native core\'s double, bit for bit, for hard and random numbers', () => {
        const random = randomSource(1075);
        const digitsOf = (count) => String(1 + random.below(9)) + Array.from({ length: count - 1 }, () => random.below(10)).join('');
        const cases = [
            ...kHard,
            ...Array.from({ length: 2000 }, () => [digitsOf(1 + random.below(25)), random.below(680) - 350]),
            ...Array.from({ length: 50 }, () => {
                const count = 100 + random.below(700);
                return [digitsOf(count), random.below(600) - 300 - count];
            }),
        ];
        const input = cases.map(([digits, exponent]) => `${digits} ${exponent}`).join('\n') + '\n';
        const expected = execFileSync(nearestDoublesTool, { input }).toString().trim().split('\n');

        const module = startCore(readFileSync(nearestDoubleModulePath));
        const value = new Float64Array(1);
        const bitsOf = new BigUint64Array(value.buffer);
        const wrong = cases.flatMap(([digits, exponent], i) => {
            const bytes = Buffer.from(digits, 'ascii');
            const at = module.torvane_alloc(bytes.length);
            new Uint8Array(module.memory.buffer, at, bytes.length).set(bytes);
            value[0] = module.torvane_nearest_double(at, bytes.length, exponent);
            module.torvane_free(at);
            const bits = bitsOf[0].toString(16).padStart(16, '0');
            return bits === expected[i] ? [] : [`${digits.slice(0, 40)}${digits.length > 40 ? '…' : ''} e${exponent}: ${bits}, not ${expected[i]}`];
        });
        assert.equal(expected.length, cases.length);
        assert.deepEqual(wrong, []);
    });
});

describe('the reader\'s module on hostile files', () => {
    const { flagNames, sleepFields } = builtCoreTables();
    const reader = new SettingsReader(startCore(readFileSync(readerPath)), flagNames.length, sleepFields.length);
    const [[panelOrder]] = referenceDocuments([untouchedSettings()]);
    const binary = binaryPlist(panelOrder);
    const entityBomb = '<?xml version="1.0"?>\n<!DOCTYPE plist [\n<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">\n' +
        Array.from({ length: 9 }, (_, i) => `<!ENTITY ${String.fromCharCode(98 + i)} "${`&${String.fromCharCode(97 + i)};`.repeat(10)}">\n`).join('') +
        ']>\n<plist><array><string>&j;</string></array></plist>\n';

    // Each a refusal whose reason says what is wrong, from the module
    // compiled for the page, without a trap.
    const kHostile = [
        { name: 'an empty file', bytes: Buffer.alloc(0), reason: '文件是空的' },
        { name: 'text that is no property list', bytes: Buffer.from('Hello, world\n'), reason: '不是属性列表' },
        { name: 'a cycle of object references', bytes: cyclicBinaryPlist(), reason: '循环' },
        { name: 'nesting far past the limit', bytes: Buffer.from(`<plist>${'<array>'.repeat(3000)}${'</array>'.repeat(3000)}</plist>`), reason: '16 层' },
        { name: 'a 10 MB file', bytes: Buffer.concat([panelOrder, Buffer.alloc(10 * 1024 * 1024, 0x20)]), reason: '64 KB' },
        { name: 'an entity bomb', bytes: Buffer.from(entityBomb), reason: 'DTD' },
        { name: 'UTF-16 text', bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(panelOrder.toString('latin1'), 'utf16le')]), reason: 'UTF-16' },
        { name: 'a root of the wrong type', bytes: Buffer.from('<plist version="1.0"><string>PanelOrder</string></plist>'), reason: '根值' },
    ];
    for (const { name, bytes, reason } of kHostile) {
        test(`${name}: refused, saying why`, () => {
            const reading = reader.read(bytes);
            assert.ok(reading.refusal?.includes(reason), `${name}: ${JSON.stringify(reading)}`);
        });
    }

    test('every cut of a binary list is refused, and the whole one read', () => {
        assert.deepEqual(reader.read(binary).order, Uint8Array.from({ length: 24 }, (_, i) => i));
        for (let length = 0; length < binary.length; ++length) {
            const reading = reader.read(binary.subarray(0, length));
            assert.ok(typeof reading.refusal === 'string' && reading.refusal !== '', `cut after ${length} bytes: ${JSON.stringify(reading)}`);
        }
    });
});

describe('the page as Safari 14 reads it', () => {
    const page = readFileSync(pagePath, 'utf8');
    const scripts = [...page.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/g)];
    const executable = scripts.filter(([, attributes]) => !/\btype=/.test(attributes)).map(([, , text]) => text);

    test('its script is ES2021 (all of which Safari 14 has), without what Safari before 14.1 gets wrong or lacks', () => {
        assert.equal(executable.length, 1);
        const acorn = testRequire('acorn');
        const tree = acorn.parse(executable[0], { ecmaVersion: 2021, sourceType: 'script' });
        // A rest element in an array pattern ([a, ...rest]) is what Safari
        // before 14.1 destructures wrongly; lookbehind came in 16.4.
        const found = [];
        const walk = (node) => {
            if (node === null || typeof node !== 'object') return;
            if (node.type === 'ArrayPattern' && node.elements.some((element) => element?.type === 'RestElement')) found.push(node.start);
            for (const value of Object.values(node)) {
                if (Array.isArray(value)) value.forEach(walk);
                else if (value !== null && typeof value === 'object' && typeof value.type === 'string') walk(value);
            }
        };
        walk(tree);
        assert.deepEqual(found, [], 'array patterns with a rest element');
        assert.doesNotMatch(executable[0], /\(\?<[=!]/, 'a lookbehind');
    });

    test('both modules are in the first version of WebAssembly', () => {
        const later = ['mutable-globals', 'saturating-float-to-int', 'sign-extension', 'simd', 'multi-value', 'bulk-memory', 'reference-types'];
        for (const module of [corePath, readerPath]) {
            execFileSync('wasm-validate', [...later.map((feature) => `--disable-${feature}`), module], { stdio: ['ignore', 'inherit', 'inherit'] });
        }
    });
});
