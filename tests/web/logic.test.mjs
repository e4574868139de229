// The page's own rules that need no browser: the sleep fields' step and
// typing filter, and the conversion of their text to GBK.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { buildGbkTable, makeGbkEncoder } from '../../web/src/gbk.js';
import { acceptedPart, firstLine, leadingInteger, steppedValue } from '../../web/src/sleep-fields.js';

const hours = { minimum: 0, maximum: 23 };
const minutes = { minimum: 0, maximum: 59 };

describe('the ▲/▼ step', () => {
    // [text, range, up, value written]
    const steps = [
        ['59', minutes, true, 0],
        ['0', minutes, false, 59],
        ['23', hours, true, 0],
        ['0', hours, false, 23],
        ['75', minutes, true, 0],
        ['75', minutes, false, 59],
        ['-3', minutes, true, 0],
        ['-3', minutes, false, 59],
        ['ab', minutes, true, 1],
        ['ab', minutes, false, 59],
        ['', minutes, true, 1],
        ['12', hours, true, 13],
        ['12', hours, false, 11],
        ['1', minutes, false, 0],
        [' \t\n\v\f\r+7xyz', minutes, true, 8],
        ['-0', hours, true, 1],
        ['\u30005', hours, true, 1],
        ['１２', hours, true, 1],
        ['5-', hours, false, 4],
        ['2147483647', minutes, true, 0],
        ['99999999999999999999', hours, false, 23],
        ['-99999999999999999999', hours, true, 0],
    ];
    for (const [text, range, up, value] of steps) {
        test(`${JSON.stringify(text)} ${up ? '▲' : '▼'} in 0..${range.maximum} gives ${value}`, () => {
            assert.equal(steppedValue(text, range, up), value);
        });
    }

    test('reads the leading integer as atoi, saturating at the int range', () => {
        assert.equal(leadingInteger('  -42abc'), -42);
        assert.equal(leadingInteger('+-3'), 0);
        assert.equal(leadingInteger('2147483648'), 2147483647);
        assert.equal(leadingInteger('-2147483648'), -2147483648);
        assert.equal(leadingInteger('-2147483649'), -2147483648);
        assert.equal(leadingInteger('0007'), 7);
    });
});

describe('the typing filter', () => {
    const cases = [
        ['1a.5', '15'],
        ['-1-2-', '-1-2-'],
        ['１２。', ''],
        ['\t\u0008', '\t\u0008'],
        ['9\u{1F600}9', '99'],
        [' +3e5', '35'],
    ];
    for (const [typed, kept] of cases) {
        test(`typed ${JSON.stringify(typed)} keeps ${JSON.stringify(kept)}`, () => assert.equal(acceptedPart(typed), kept));
    }

    test('a paste keeps the text before its first line break', () => {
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
