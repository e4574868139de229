// Differential test of the sleep texts' road into the core: random and
// hostile texts typed into the real page give the documents that the native
// core gives for the same texts converted to GBK by iconv. (Each engine's
// table from UTF-16 to GBK is set beside iconv's in engines.test.mjs.)
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import * as Page from './support/page.mjs';
import { randomSource, randomText } from './support/random-texts.mjs';
import { kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';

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
