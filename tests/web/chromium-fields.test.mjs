// The page in Chromium around its controls: the sleep fields' units, why
// they are disabled and the core's warnings on what they hold (the files
// still the native core's, byte for byte), the previews, the main action,
// and the page on a phone: nothing moves at load, every target big enough
// for a finger, a tap on ▲/▼ raising no keyboard, 320 pixels wide.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import * as Page from './support/page.mjs';
import { kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { documentsOfDownload } from './support/zip.mjs';

const [beginHours, beginMinutes, endHours, endMinutes] = Page.kFieldNames;

let chromium = null;
let page = null;

before(async () => {
    chromium = await launchChromium('chromium-fields');
    page = await Page.openPage(chromium.browser);
});
after(async () => {
    await chromium?.close();
});

// Each field by its accessible name: what describes it (the texts of the
// elements its aria-describedby names, each shown) and whether it says it
// is invalid.
const fieldStates = () => page.evaluate((names) => names.map((name) => {
    const field = [...document.querySelectorAll('.sleep-field input')].find((input) => input.getAttribute('aria-label') === name);
    const described = (field.getAttribute('aria-describedby') ?? '').split(' ').filter((id) => id !== '').map((id) => document.getElementById(id));
    return {
        name,
        describedBy: described.map((element) => (element.hidden || element.offsetParent === null ? `(hidden) ${element.id}` : element.id)),
        invalid: field.getAttribute('aria-invalid') === 'true',
    };
}), Page.kFieldNames);

// The ids of the warnings on screen.
const shownWarnings = () => page.$$eval('.field-warning', (warnings) => warnings.filter((warning) => !warning.hidden && warning.offsetParent !== null).map((warning) => warning.id));

describe('the sleep fields', () => {
    test('show their units, and why they are disabled while they are', async () => {
        await Page.reload(page);
        // Each unit right of its field; the field's name already says it.
        const units = await page.$$eval('.sleep-field', (fields) => fields.map((field) => {
            const unit = field.querySelector('.sleep-field__unit');
            return [unit.innerText, unit.getAttribute('aria-hidden'), unit.getBoundingClientRect().left >= field.querySelector('input').getBoundingClientRect().right];
        }));
        assert.deepEqual(units, [['时', 'true', true], ['分', 'true', true], ['时', 'true', true], ['分', 'true', true]]);
        const reason = await page.$eval('#sleep-window-off', (element) => element.innerText);
        assert.match(reason, /定时睡眠/);
        assert.deepEqual((await fieldStates()).map(({ describedBy }) => describedBy), Array(4).fill(['sleep-window-off']));
        // A screen reader hears the reason with each field, by the field's own name.
        const tree = await page.accessibility.snapshot({ interestingOnly: false });
        const textboxes = [];
        const walk = (node) => {
            if (node.role === 'textbox') textboxes.push([node.name, node.description, node.disabled]);
            for (const child of node.children ?? []) walk(child);
        };
        walk(tree);
        assert.deepEqual(textboxes, Page.kFieldNames.map((name) => [name, reason, true]));

        await Page.click(page, 'checkbox', '定时睡眠');
        assert.equal(await page.$eval('#sleep-window-off', (element) => element.offsetParent), null);
        assert.deepEqual((await fieldStates()).map(({ describedBy }) => describedBy), Array(4).fill([]));
        await Page.click(page, 'checkbox', '定时睡眠');
        assert.deepEqual((await fieldStates()).map(({ describedBy }) => describedBy), Array(4).fill(['sleep-window-off']));
    });

    // Each case types or pastes its texts into fields after 定时睡眠 is
    // checked; the warnings shown and tied to the fields are the core's, and
    // the files are what the native core writes for those texts.
    const kWarningCases = [
        {
            name: 'hours 24 and minutes 60',
            texts: { [beginHours]: ['type', '24'], [endMinutes]: ['type', '60'] },
            shown: ['sleep-begin-hours-warning', 'sleep-end-minutes-warning'],
            describedBy: [['sleep-begin-hours-warning'], [], [], ['sleep-end-minutes-warning']],
        },
        {
            // Read as the documents read it, with full-width digits.
            name: 'pasted full-width hours ２４, and minutes -1',
            texts: { [beginHours]: ['paste', '２４'], [beginMinutes]: ['type', '-1'] },
            shown: ['sleep-begin-hours-warning', 'sleep-begin-minutes-warning'],
            describedBy: [['sleep-begin-hours-warning'], ['sleep-begin-minutes-warning'], [], []],
        },
        {
            name: 'a begin that is the end',
            texts: { [beginHours]: ['type', '5'], [beginMinutes]: ['type', '60'] },
            shown: ['sleep-begin-minutes-warning', 'sleep-window-empty'],
            describedBy: [['sleep-window-empty'], ['sleep-begin-minutes-warning', 'sleep-window-empty'], ['sleep-window-empty'], ['sleep-window-empty']],
        },
        {
            // 10^305 is a double; its seconds, 3.6 × 10^308, are not.
            name: 'a begin written as 1.#INF and an end as -1.#IND',
            texts: { [beginHours]: ['paste', '1e305'], [endHours]: ['paste', '1e400'], [endMinutes]: ['paste', '-1e400'] },
            written: ['1.#INF', '-1.#IND'],
            shown: ['sleep-begin-hours-warning', 'sleep-begin-unreadable', 'sleep-end-hours-warning', 'sleep-end-minutes-warning', 'sleep-end-unreadable'],
            describedBy: [
                ['sleep-begin-hours-warning', 'sleep-begin-unreadable'],
                ['sleep-begin-unreadable'],
                ['sleep-end-hours-warning', 'sleep-end-unreadable'],
                ['sleep-end-minutes-warning', 'sleep-end-unreadable'],
            ],
        },
    ];

    const fieldOrder = Page.kFieldNames;
    const expected = referenceDocuments(kWarningCases.map(({ texts }) => ({
        ...untouchedSettings(),
        timedSleep: true,
        sleepTexts: fieldOrder.map((name, i) => texts[name]?.[1] ?? untouchedSettings().sleepTexts[i]),
    })));
    kWarningCases.forEach((one, i) => {
        test(`warn of ${one.name}, beside the fields, and change no byte`, async () => {
            await Page.reload(page);
            await Page.click(page, 'checkbox', '定时睡眠');
            assert.deepEqual(await shownWarnings(), []);
            for (const [name, [how, text]] of Object.entries(one.texts)) {
                if (how === 'type') await Page.typeInto(page, name, text);
                else await Page.pasteInto(page, name, text);
            }
            assert.deepEqual(await shownWarnings(), one.shown);
            const states = await fieldStates();
            assert.deepEqual(states.map(({ describedBy }) => describedBy), one.describedBy);
            assert.deepEqual(states.map(({ invalid }) => invalid), one.describedBy.map((ids) => ids.length > 0));

            // Each warning stands under the fields it is about.
            for (const [index, ids] of one.describedBy.entries()) {
                const below = await page.evaluate((name, warningIds) => {
                    const field = [...document.querySelectorAll('.sleep-field input')].find((input) => input.getAttribute('aria-label') === name);
                    const bottom = field.getBoundingClientRect().bottom;
                    return warningIds.every((id) => document.getElementById(id).getBoundingClientRect().top >= bottom);
                }, fieldOrder[index], ids);
                assert.ok(below, `${fieldOrder[index]}: a warning stands above it`);
            }

            const files = await documentsOfDownload(await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
            kFileNames.forEach((name, j) => assert.ok(files[j].equals(expected[i][j]), `${name}: ${files[j].toString('latin1')}`));
            const written = files[2].toString('latin1');
            for (const text of one.written ?? []) assert.ok(written.includes(`<real>${text}</real>`), `${text} is not written`);
            assert.deepEqual(page.problems, []);
        });
    });

    test('a corrected field loses its warning', async () => {
        await Page.reload(page);
        await Page.click(page, 'checkbox', '定时睡眠');
        await Page.typeInto(page, endHours, '99');
        assert.deepEqual(await shownWarnings(), ['sleep-end-hours-warning']);
        await Page.click(page, 'button', `${endHours}减一`); // 99 → 23
        assert.deepEqual(await shownWarnings(), []);
        assert.deepEqual((await fieldStates()).map(({ invalid }) => invalid), [false, false, false, false]);
    });
});

describe('the previews and the main action', () => {
    test('each preview is a region named by its file, its long lines wrapped', async () => {
        await Page.reload(page);
        for (const width of [1280, 320]) {
            await page.setViewport({ width, height: 800 });
            for (const name of kFileNames) {
                const region = await Page.find(page, 'region', name);
                const view = await region.$(`[data-preview="${name}"]`);
                assert.notEqual(view, null, `the region ${name} does not hold its preview`);
                const { scrollWidth, clientWidth, text } = await view.evaluate((element) => ({ scrollWidth: element.scrollWidth, clientWidth: element.clientWidth, text: element.textContent }));
                assert.ok(text.includes('<!DOCTYPE plist'), name);
                assert.ok(scrollWidth <= clientWidth, `${name} at ${width}: lines run ${scrollWidth - clientWidth} px past the side`);
            }
        }
        await page.setViewport({ width: 800, height: 600 });
    });

    test('生成配置文件 stands out from the other buttons, its text readable', async () => {
        await Page.reload(page);
        const looks = await page.evaluate(() => {
            const style = (element) => getComputedStyle(element);
            const luminance = (colour) => {
                const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
                    const c = Number(v) / 255;
                    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
                });
                return 0.2126 * r + 0.7152 * g + 0.0722 * b;
            };
            const main = style(document.getElementById('generate'));
            const other = style(document.querySelector('[data-save]'));
            const [a, b] = [luminance(main.color), luminance(main.backgroundColor)];
            return {
                differs: main.backgroundColor !== other.backgroundColor,
                bolder: Number(main.fontWeight) > Number(other.fontWeight),
                contrast: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05),
            };
        });
        assert.ok(looks.differs && looks.bolder, JSON.stringify(looks));
        assert.ok(looks.contrast >= 4.5, `contrast ${looks.contrast}`);
    });
});

describe('on a phone', () => {
    test('nothing scrolls or takes the focus at load', async () => {
        const phone = await Page.openPage({
            newPage: async () => {
                const tab = await chromium.browser.newPage();
                await tab.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
                return tab;
            },
        });
        await phone.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.deepEqual(await phone.evaluate(() => [window.scrollY, document.activeElement === document.body]), [0, true]);
        await phone.close();
    });

    // Every element a pointer presses: a check box or radio button by its
    // label, everything else by itself. → [{ what, width, height }]
    const targetSizes = () => page.evaluate(() => {
        const targets = document.querySelectorAll('button, a[href], input, [role="option"], .switch-row__grip');
        return [...targets].map((element) => {
            const target = element.matches('input[type="checkbox"], input[type="radio"]') ? element.closest('label') : element;
            const box = target.getBoundingClientRect();
            const what = element.id || element.getAttribute('aria-label') || element.textContent.trim() || element.className;
            return { what, width: Math.round(box.width * 10) / 10, height: Math.round(box.height * 10) / 10, shown: target.getClientRects().length > 0 };
        }).filter(({ shown }) => shown);
    });

    function assertTargets(targets, least) {
        assert.ok(targets.length > 60, `only ${targets.length} targets`);
        const small = targets.filter(({ width, height }) => width < least || height < least);
        assert.deepEqual(small, [], `targets under ${least}×${least} px`);
    }

    test('every target is 24 px each way under a mouse and 44 px under a finger', async () => {
        await Page.reload(page);
        await Page.click(page, 'checkbox', '定时睡眠');
        assertTargets(await targetSizes(), 24);
        await Page.onPhone(page, { width: 390 }, async () => {
            assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
            await page.$eval('#timed-sleep', (box) => box.click());
            assertTargets(await targetSizes(), 44);
        });
    });

    test('a tap on ▲/▼ steps the field without giving it the focus; a click gives it', async () => {
        await Page.onPhone(page, { width: 390 }, async () => {
            await page.$eval('#timed-sleep', (box) => box.click());
            const up = await Page.find(page, 'button', `${endHours}加一`);
            await up.scrollIntoView();
            const box = await up.boundingBox();
            await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
            assert.equal(await Page.fieldValue(page, endHours), '7');
            assert.notEqual(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), endHours);
            await Page.click(page, 'button', `${endHours}减一`);
            assert.equal(await Page.fieldValue(page, endHours), '6');
            assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), endHours);
        });
    });

    test('at 320 pixels nothing runs off the side, with a row selected and every warning shown', async () => {
        await Page.onPhone(page, { width: 320 }, async () => {
            await page.$eval('#timed-sleep', (box) => box.click());
            await Page.click(page, 'option', '个人热点');
            await Page.pasteInto(page, beginHours, '1e400');
            await Page.pasteInto(page, endHours, '1e400');
            await Page.pasteInto(page, endMinutes, '-1e400');
            await Page.typeInto(page, beginMinutes, '99');
            assert.equal((await shownWarnings()).length, 6);
            const sideways = await page.evaluate(() => ({
                page: document.documentElement.scrollWidth,
                past: [...document.querySelectorAll('main *')].filter((element) => element.getBoundingClientRect().right > 320.5).map((element) => element.id || element.className || element.tagName),
            }));
            assert.deepEqual(sideways, { page: 320, past: [] });
        });
    });
});
