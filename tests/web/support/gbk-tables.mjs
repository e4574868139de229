// The page's table from UTF-16 to GBK as a browser builds it from its own
// GBK decoder, set beside iconv's.
import { iconvGbkTable } from './reference.mjs';
import { pageRequire, rootDir } from './environment.mjs';

// A script that, run in a page, returns the page's GBK bytes (hex) of every
// UTF-16 unit from U+0001 to U+FFFF, through the page's own web/src/gbk.js.
export function encoderTableScript() {
    const { buildSync } = pageRequire('esbuild');
    const entry = `
        import { makeGbkEncoder } from './web/src/gbk.js';
        const encode = makeGbkEncoder(new TextDecoder('gbk'));
        const table = [];
        for (let unit = 1; unit < 0x10000; ++unit) {
            table.push(Array.from(encode(String.fromCharCode(unit)), (byte) => byte.toString(16).padStart(2, '0')).join(''));
        }
        globalThis.torvaneGbkTable = table;`;
    const bundled = buildSync({ stdin: { contents: entry, resolveDir: rootDir }, bundle: true, format: 'iife', target: 'es2017', write: false });
    return `${bundled.outputFiles[0].text}\nreturn globalThis.torvaneGbkTable;`;
}

// The characters whose GBK bytes the documents depend on: the sleep texts
// are read as numbers, after the full-width forms, the ideographic space,
// the full-width tilde and the two stars are folded to ASCII.
function mattersToTheDocuments(bytes) {
    if (bytes === null) return false;
    if (bytes.length === 1) return bytes[0] !== 0x3f;
    const code = bytes.readUInt16BE(0);
    return code === 0xa1a1 || code === 0xa1ab || code === 0xa1ee || code === 0xa1ef || (code >= 0xa3a1 && code <= 0xa3fe);
}

const show = (rows) => rows.map(({ unit, fromBrowser, fromIconv }) =>
    `U+${unit.toString(16).toUpperCase().padStart(4, '0')} ${fromBrowser?.toString('hex') ?? '?'}/${fromIconv?.toString('hex') ?? '?'}`);

// browserHex: what encoderTableScript returned. → { lines (to show), harmful
// (differences the documents would see), code (hex of a unit) }
export function compareWithIconv(browserHex) {
    const iconv = iconvGbkTable();
    const onlyBrowser = [];
    const onlyIconv = [];
    const both = [];
    for (let unit = 1; unit < 0x10000; ++unit) {
        const hex = browserHex[unit - 1];
        const fromBrowser = hex === '3f' && unit !== 0x3f ? null : Buffer.from(hex, 'hex');
        const fromIconv = unit >= 0xd800 && unit <= 0xdfff ? null : iconv.get(unit);
        if (fromBrowser === null && fromIconv === null) continue;
        if (fromBrowser !== null && fromIconv !== null && fromBrowser.equals(fromIconv)) continue;
        const row = { unit, fromBrowser, fromIconv };
        if (fromIconv === null) onlyBrowser.push(row);
        else if (fromBrowser === null) onlyIconv.push(row);
        else both.push(row);
    }
    const privateUse = onlyBrowser.filter(({ unit }) => unit >= 0xe000 && unit <= 0xf8ff);
    const lines = [
        `${onlyBrowser.length} units only the browser maps (${privateUse.length} of them private use, GBK's user-defined areas)`,
        `  the others: ${show(onlyBrowser.filter((row) => !privateUse.includes(row))).join(', ') || 'none'}`,
        `  only iconv maps: ${show(onlyIconv).join(', ') || 'none'}`,
        `  mapped to different bytes: ${show(both).join(', ') || 'none'}`,
    ];
    const harmful = show([...onlyBrowser, ...onlyIconv, ...both].filter(({ fromBrowser, fromIconv }) =>
        mattersToTheDocuments(fromBrowser) || mattersToTheDocuments(fromIconv)));
    return { lines, harmful, code: (unit) => browserHex[unit - 1] };
}

// Code page 936 gives these, and so must the page in every browser: the
// single byte for the euro sign and A1A1 for the ideographic space, though
// browsers' decoders also give those characters for A2E3 and A3A0.
export const kCodePage936 = { 0x3000: 'a1a1', 0x20ac: '80', 0xff11: 'a3b1', 0xff5e: 'a1ab', 0xffe5: 'a3a4' };
