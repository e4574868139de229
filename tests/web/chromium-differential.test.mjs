// Differential test of the sleep texts' road into the core: random and
// hostile texts typed into the real page give the documents that the native
// core gives for the same texts converted to GBK by iconv; and the page's
// table from UTF-16 to GBK, built in the browser, set beside iconv's.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import { rootDir, webRequire } from './support/environment.mjs';
import * as Page from './support/page.mjs';
import { randomSource, randomText } from './support/random-texts.mjs';
import { iconvGbkTable, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';

const kSeed = Number(process.env.TORVANE_DIFFERENTIAL_SEED ?? 20130315);
const kCases = Number(process.env.TORVANE_DIFFERENTIAL_CASES ?? 300);

const kBoxes = {
    batteryCallout: 'battery-callout',
    showTaskBar: 'show-task-bar',
    lockScreen3GTo2G: 'lock-screen-3g-to-2g',
    timedBackgroundCleanup: 'timed-background-cleanup',
    timedSleep: 'timed-sleep',
};

let chromium = null;

before(async () => {
    chromium = await launchChromium('chromium-differential');
});
after(async () => {
    await chromium?.close();
});

describe('the page against the native core', () => {
    test(`${kCases} random settings with random and hostile sleep texts`, async (t) => {
        t.diagnostic(`seed ${kSeed} (TORVANE_DIFFERENTIAL_SEED runs another)`);
        const random = randomSource(kSeed);
        const cases = Array.from({ length: kCases }, () => ({
            boxes: Object.fromEntries(Object.keys(kBoxes).map((name) => [name, random.next() < 0.5])),
            singleRow: random.next() < 0.5,
            texts: Array.from({ length: 4 }, () => randomText(random)),
        }));

        const page = await Page.openPage(chromium.browser);
        // Each case set as the user's controls would hold it; the preview
        // shows what the page would write.
        const seen = await page.evaluate(async (all, boxes) => {
            const fields = [...document.querySelectorAll('.sleep-field input')];
            const form = document.getElementById('generator');
            const results = [];
            for (const one of all) {
                for (const [name, id] of Object.entries(boxes)) document.getElementById(id).checked = one.boxes[name];
                document.getElementById(one.singleRow ? 'single-row' : 'multi-row').checked = true;
                fields.forEach((field, i) => {
                    field.value = one.texts[i];
                });
                form.dispatchEvent(new Event('change', { bubbles: true }));
                await new Promise((resolve) => setTimeout(resolve));
                results.push({
                    texts: fields.map((field) => field.value),
                    documents: [...document.querySelectorAll('[data-preview]')].map((view) => view.textContent),
                });
            }
            return results;
        }, cases, kBoxes);

        // A text field holds no line break; what it holds is the text.
        const changed = seen.flatMap((result, i) => result.texts.filter((text, j) => text !== cases[i].texts[j])).length;
        t.diagnostic(`${changed} of ${kCases * 4} texts lost line breaks on the way into a field`);

        const expected = referenceDocuments(cases.map((one, i) => ({
            ...untouchedSettings(),
            ...one.boxes,
            singleRow: one.singleRow,
            sleepTexts: seen[i].texts,
        })));
        let mismatches = 0;
        seen.forEach((result, i) => {
            kFileNames.forEach((name, j) => {
                const actual = Buffer.from(result.documents[j], 'latin1');
                if (actual.equals(expected[i][j])) return;
                if (++mismatches <= 5) {
                    t.diagnostic(`case ${i}, ${name}, texts ${JSON.stringify(result.texts)}:\n got ${JSON.stringify(result.documents[j])}\nwant ${JSON.stringify(expected[i][j].toString('latin1'))}`);
                }
            });
        });
        assert.equal(mismatches, 0, `${mismatches} documents differ from the native core's`);
        await page.close();
    });
});

// The characters whose GBK bytes the documents depend on: the sleep texts
// are read as numbers, after the full-width forms, the ideographic space,
// the full-width tilde and the two stars are folded to ASCII.
function mattersToTheDocuments(bytes) {
    if (bytes === null) return false;
    if (bytes.length === 1) return bytes[0] !== 0x3f;
    const code = bytes.readUInt16BE(0);
    return code === 0xa1a1 || code === 0xa1ab || code === 0xa1ee || code === 0xa1ef || (code >= 0xa3a1 && code <= 0xa3fe);
}

describe('the conversion to GBK', () => {
    test('the browser\'s table differs from iconv\'s only where the documents do not look', async (t) => {
        const { buildSync } = webRequire('esbuild');
        const bundled = buildSync({
            stdin: { contents: "import { makeGbkEncoder } from './web/src/gbk.js'; globalThis.torvaneGbk = makeGbkEncoder(new TextDecoder('gbk'));", resolveDir: rootDir },
            bundle: true,
            format: 'iife',
            write: false,
        }).outputFiles[0].text;
        const page = await chromium.browser.newPage();
        await page.goto('about:blank');
        await page.evaluate(bundled);
        const browserHex = await page.evaluate(() => {
            const table = [];
            for (let unit = 1; unit < 0x10000; ++unit) {
                table.push(Array.from(globalThis.torvaneGbk(String.fromCharCode(unit)), (byte) => byte.toString(16).padStart(2, '0')).join(''));
            }
            return table;
        });
        await page.close();

        const iconv = iconvGbkTable();
        const differences = { onlyBrowser: [], onlyIconv: [], both: [] };
        for (let unit = 1; unit < 0x10000; ++unit) {
            const fromBrowser = browserHex[unit - 1] === '3f' && unit !== 0x3f ? null : Buffer.from(browserHex[unit - 1], 'hex');
            const fromIconv = unit >= 0xd800 && unit <= 0xdfff ? null : iconv.get(unit);
            if (fromBrowser === null && fromIconv === null) continue;
            if (fromBrowser !== null && fromIconv !== null && fromBrowser.equals(fromIconv)) continue;
            const row = { unit, fromBrowser, fromIconv };
            if (fromIconv === null) differences.onlyBrowser.push(row);
            else if (fromBrowser === null) differences.onlyIconv.push(row);
            else differences.both.push(row);
        }
        const show = (rows) => rows.map(({ unit, fromBrowser, fromIconv }) =>
            `U+${unit.toString(16).toUpperCase().padStart(4, '0')} ${fromBrowser?.toString('hex') ?? '?'}/${fromIconv?.toString('hex') ?? '?'}`);
        const privateUse = differences.onlyBrowser.filter(({ unit }) => unit >= 0xe000 && unit <= 0xf8ff);
        t.diagnostic(`browser/iconv: ${differences.onlyBrowser.length} units only the browser maps (${privateUse.length} of them private use, GBK's user-defined areas)`);
        t.diagnostic(`  the others: ${show(differences.onlyBrowser.filter((row) => !privateUse.includes(row))).join(', ') || 'none'}`);
        t.diagnostic(`  only iconv maps: ${show(differences.onlyIconv).join(', ') || 'none'}`);
        t.diagnostic(`  mapped to different bytes: ${show(differences.both).join(', ') || 'none'}`);

        const everyDifference = [...differences.onlyBrowser, ...differences.onlyIconv, ...differences.both];
        const harmful = everyDifference.filter(({ fromBrowser, fromIconv }) => mattersToTheDocuments(fromBrowser) || mattersToTheDocuments(fromIconv));
        assert.deepEqual(show(harmful), []);
        // Code page 936 gives these, and so must the page.
        const hex = (unit) => browserHex[unit - 1];
        assert.deepEqual([hex(0x3000), hex(0x20ac), hex(0xff11), hex(0xff5e), hex(0xffe5)], ['a1a1', '80', 'a3b1', 'a1ab', 'a3a4']);
    });
});
