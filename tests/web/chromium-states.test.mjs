// The page in Chromium: its initial state by role and name, and a table of
// states whose downloaded files must equal the native core's documents for
// the same settings.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import { pageUrl } from './support/environment.mjs';
import * as Page from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { authorPage, outcomeMessage, projectVersion, windowTexts } from './support/window-texts.mjs';
import { documentsOfDownload, readZipBytes } from './support/zip.mjs';

const [beginHours, beginMinutes, endHours, endMinutes] = Page.kFieldNames;

let chromium = null;
let page = null;

before(async () => {
    chromium = await launchChromium();
    page = await Page.openPage(chromium.browser);
});
after(async () => {
    await chromium?.close();
});

const settingsWith = (changes) => ({ ...untouchedSettings(), ...changes });
const sleepTexts = (texts) => Object.assign(untouchedSettings().sleepTexts, texts);

// The zip of one click on 生成配置文件: its folder and its three files.
async function generate() {
    return documentsOfDownload(await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
}

function assertDocuments(actual, expected, what) {
    kFileNames.forEach((name, i) => {
        assert.ok(actual[i].equals(expected[i]), `${what}: ${name} differs from the native core's\n got: ${JSON.stringify(actual[i].toString('latin1'))}\nwant: ${JSON.stringify(expected[i].toString('latin1'))}`);
    });
}

describe('the page as it opens', () => {
    test('shows the window\'s controls, texts and initial state', async () => {
        assert.equal(await page.title(), `生成配置文件 - Torvane ${projectVersion()} by Quorvash`);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'zh-CN');
        for (const group of ['PanelOrder.plist', 'PanelSetting.plist', 'IntelligenceSetting.plist']) await Page.find(page, 'group', group);

        const listbox = await Page.find(page, 'listbox', '开关顺序');
        assert.equal(await listbox.evaluate((element) => element.hasAttribute('aria-activedescendant')), false);
        assert.deepEqual(await Page.switchRows(page), { labels: kCatalogueLabels, selected: -1 });

        const untouched = untouchedSettings();
        for (const { role, name, checkedIn } of Page.kOptionControls) assert.equal(await Page.checked(page, role, name), checkedIn(untouched), name);

        assert.deepEqual(await Page.fieldValues(page), untouched.sleepTexts);
        for (const name of Page.kFieldNames) {
            assert.equal(await (await Page.find(page, 'textbox', name)).evaluate((field) => field.disabled), true, name);
            for (const step of ['加一', '减一']) {
                assert.equal(await (await Page.find(page, 'button', name + step)).evaluate((button) => button.disabled), true, name + step);
            }
        }
        for (const name of ['上移', '下移', '生成配置文件']) await Page.find(page, 'button', name);
        assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
        assert.deepEqual(page.problems, []);
    });

    test('carries the window\'s texts, the credit line opening the author\'s page in a new tab', async () => {
        const texts = windowTexts();
        const recommendation = await page.$eval('.recommendation', (element) => element.innerText);
        assert.ok(texts.has(recommendation.split('\n').join('\r\n')), `recommendation: ${recommendation}`);
        const credit = await Page.find(page, 'link', [...texts].find((text) => text.includes('倾情奉献')));
        assert.deepEqual(await credit.evaluate((link) => [link.href, link.target, link.relList.contains('noopener')]), [authorPage(), '_blank', true]);
        for (const caption of ['电池呼出', '显示任务栏', '单行显示', '多行显示', '锁屏3G切换2G', '定时清理后台', '定时睡眠', '到', '生成配置文件']) {
            assert.ok(texts.has(caption), `${caption} is no text of the window`);
            assert.ok((await page.$eval('#generator', (form) => form.innerText)).includes(caption), `the page lacks ${caption}`);
        }
    });

    test('generates the untouched window\'s files, says where they go and previews them', async () => {
        const [expected] = referenceDocuments([untouchedSettings()]);
        assertDocuments(await generate(), expected, 'untouched');
        assert.equal(await Page.statusText(page), outcomeMessage('kSuccessMessage').replace('\r\n', '\n'));
        assertDocuments((await Page.previewDocuments(page)).map((document) => document.bytes), expected, 'preview');
    });

    test('comes with the untouched window\'s files in its preview, before any script runs', async () => {
        const off = await chromium.browser.newPage();
        try {
            await off.setJavaScriptEnabled(false);
            await off.goto(pageUrl);
            const [expected] = referenceDocuments([untouchedSettings()]);
            assertDocuments((await Page.previewDocuments(off)).map((document) => document.bytes), expected, 'preview as built');
        } finally {
            await off.close();
        }
    });

    test('a form the browser fills in again before the script runs shows its own files and warnings', async () => {
        const restored = await chromium.browser.newPage();
        try {
            // As a browser restores a form: the controls' values set as the
            // parser makes them, before any script of the page, with no event.
            await restored.evaluateOnNewDocument(() => {
                const values = { 'battery-callout': ['checked', true], 'timed-sleep': ['checked', true], 'sleep-begin-hours': ['value', '99'] };
                window.filledLate = false;
                new MutationObserver(() => {
                    for (const [id, [property, value]] of Object.entries(values)) {
                        const control = document.getElementById(id);
                        if (control === null) continue;
                        control[property] = value;
                        delete values[id];
                        window.filledLate ||= document.documentElement.dataset.state !== undefined;
                    }
                    window.unfilled = Object.keys(values);
                }).observe(document, { childList: true, subtree: true });
            });
            const opened = await Page.openPage({ newPage: async () => restored });
            assert.deepEqual(await opened.evaluate(() => [window.unfilled, window.filledLate]), [[], false]);
            const settings = settingsWith({ batteryCallout: true, timedSleep: true, sleepTexts: sleepTexts({ 0: '99' }) });
            const [expected] = referenceDocuments([settings]);
            assertDocuments((await Page.previewDocuments(opened)).map((document) => document.bytes), expected, 'preview of the filled form');
            assert.equal(await opened.$eval('#sleep-begin-hours-warning', (warning) => warning.hidden), false);
            assert.equal(await (await Page.find(opened, 'textbox', beginHours)).evaluate((field) => field.disabled), false);
            assertDocuments(await documentsOfDownload(await chromium.captureDownload(() => Page.click(opened, 'button', '生成配置文件'))), expected, 'generated');
            assert.deepEqual(opened.problems, []);
        } finally {
            await restored.close();
        }
    });

    test('saves each file alone, byte for byte', async () => {
        const [expected] = referenceDocuments([untouchedSettings()]);
        for (const [i, name] of kFileNames.entries()) {
            const download = await chromium.captureDownload(() => Page.click(page, 'button', `单独保存 ${name}`));
            assert.equal(download.name, name);
            assert.ok(download.bytes.equals(expected[i]), name);
        }
    });

    test('zips the folder and files with fixed times and permissions, stored', async () => {
        const download = await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件'));
        const entries = await readZipBytes(download.bytes);
        for (const entry of entries) {
            assert.deepEqual(entry.time, [1980, 1, 1, 0, 0, 0], entry.name);
            assert.equal(entry.method, 0, entry.name);
            assert.equal(entry.system, 3, entry.name);
        }
        assert.equal(entries[0].attributes >>> 16, 0o40755);
        for (const entry of entries.slice(1)) assert.equal(entry.attributes >>> 16, 0o100644, entry.name);
        const again = await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件'));
        assert.ok(again.bytes.equals(download.bytes), 'two clicks on the same state give the same zip');
    });
});

describe('when the browser lacks something or the core fails', () => {
    test('without Uint8Array.fromBase64 (browsers before 2025) the page reads its module in script', async () => {
        const older = await chromium.browser.newPage();
        await older.evaluateOnNewDocument(() => {
            delete Uint8Array.fromBase64;
        });
        const opened = await Page.openPage({ newPage: async () => older });
        const [expected] = referenceDocuments([untouchedSettings()]);
        assertDocuments((await Page.previewDocuments(opened)).map((document) => document.bytes), expected, 'preview');
        await older.close();
    });

    test('a call that traps shows the window\'s failure message, and the next click works again', async () => {
        const failing = await chromium.browser.newPage();
        // The core's documents call traps once when asked to, as a module
        // that ran out of memory would.
        await failing.evaluateOnNewDocument(() => {
            const RealInstance = WebAssembly.Instance;
            window.coreStarts = 0;
            WebAssembly.Instance = function Instance(module, imports) {
                const real = new RealInstance(module, imports);
                window.coreStarts += 1;
                const exports = { ...real.exports };
                exports.torvane_build_documents = (...args) => {
                    if (window.trapNextCall) {
                        window.trapNextCall = false;
                        throw new WebAssembly.RuntimeError('unreachable');
                    }
                    return real.exports.torvane_build_documents(...args);
                };
                return { exports };
            };
        });
        const opened = await Page.openPage({ newPage: async () => failing });
        await opened.evaluate(() => {
            window.trapNextCall = true;
        });
        await Page.click(opened, 'button', '生成配置文件');
        await opened.waitForFunction(() => document.getElementById('status').classList.contains('status--failure'));
        assert.equal(await Page.statusText(opened), `${outcomeMessage('kFailureMessage')}\nunreachable`);

        const download = await chromium.captureDownload(() => Page.click(opened, 'button', '生成配置文件'));
        assert.equal(await opened.evaluate(() => window.coreStarts), 2, 'the module was not started afresh');
        const [expected] = referenceDocuments([untouchedSettings()]);
        assertDocuments((await readZipBytes(download.bytes)).slice(1).map((entry) => entry.bytes), expected, 'after the failure');
        assert.equal(await Page.statusText(opened), outcomeMessage('kSuccessMessage').replace('\r\n', '\n'));
        assert.deepEqual(opened.problems, []);
        await failing.close();
    });
});

// Each case starts from a freshly opened page, acts on it as a user, and
// names the settings the window would then hold.
const kStates = [
    { name: '电池呼出 checked', act: () => Page.click(page, 'checkbox', '电池呼出'), settings: { batteryCallout: true } },
    { name: '显示任务栏 unchecked', act: () => Page.click(page, 'checkbox', '显示任务栏'), settings: { showTaskBar: false } },
    { name: '单行显示 chosen', act: () => Page.click(page, 'radio', '单行显示'), settings: { singleRow: true } },
    {
        name: '单行显示, then 多行显示 again',
        act: async () => {
            await Page.click(page, 'radio', '单行显示');
            await Page.click(page, 'radio', '多行显示');
        },
        settings: {},
    },
    { name: '锁屏3G切换2G checked', act: () => Page.click(page, 'checkbox', '锁屏3G切换2G'), settings: { lockScreen3GTo2G: true } },
    { name: '定时清理后台 checked', act: () => Page.click(page, 'checkbox', '定时清理后台'), settings: { timedBackgroundCleanup: true } },
    { name: '定时睡眠 checked', act: () => Page.click(page, 'checkbox', '定时睡眠'), settings: { timedSleep: true } },
    {
        name: 'texts typed while 定时睡眠 was checked still count once it is unchecked',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.typeInto(page, beginHours, '22');
            await Page.typeInto(page, endMinutes, '45');
            await Page.click(page, 'checkbox', '定时睡眠');
        },
        settings: { sleepTexts: sleepTexts({ 0: '22', 3: '45' }) },
    },
    {
        name: '清理后台 moved up five times to the top; a sixth move changes nothing',
        act: async () => {
            await Page.click(page, 'option', '清理后台');
            for (let i = 0; i < 6; ++i) await Page.click(page, 'button', '上移');
            assert.equal((await Page.switchRows(page)).selected, 0);
        },
        settings: { switchOrder: ['清理后台', 'WI-FI', '数据', '3G', '4G', 'LTE', ...kCatalogueLabels.slice(6)] },
    },
    {
        name: '蓝牙 moved down to the bottom; the next move changes nothing',
        act: async () => {
            await Page.click(page, 'option', '蓝牙');
            await Page.click(page, 'button', '下移');
            await Page.click(page, 'button', '下移');
            assert.equal((await Page.switchRows(page)).selected, 23);
        },
        settings: { switchOrder: [...kCatalogueLabels.slice(0, 22), '图标修复', '蓝牙'] },
    },
    {
        name: 'moves without a selected row change nothing and leave the focus on the button',
        act: async () => {
            await Page.click(page, 'button', '上移');
            await Page.click(page, 'button', '下移');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'move-down');
            assert.equal((await Page.switchRows(page)).selected, -1);
        },
        settings: {},
    },
    {
        name: 'WI-FI moved up stays at the top, selected, and the button keeps the focus',
        act: async () => {
            await Page.click(page, 'option', 'WI-FI');
            await Page.click(page, 'button', '上移');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'move-up');
            assert.equal((await Page.switchRows(page)).selected, 0);
        },
        settings: {},
    },
    {
        name: 'moves of several rows: 声音 to the top, 数据 to the bottom',
        act: async () => {
            await Page.click(page, 'option', '声音');
            for (let i = 0; i < 15; ++i) await Page.click(page, 'button', '上移');
            await Page.click(page, 'option', '数据');
            for (let i = 0; i < 22; ++i) await Page.click(page, 'button', '下移');
        },
        settings: { switchOrder: ['声音', 'WI-FI', ...kCatalogueLabels.slice(2, 15), ...kCatalogueLabels.slice(16), '数据'] },
    },
    {
        name: 'typed "1a.5": the letter and the full stop are dropped',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.typeInto(page, beginHours, '1a.5');
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 0: '15' }) },
    },
    {
        name: 'typed minus signs anywhere, a leading one included',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.typeInto(page, beginMinutes, '-3');
            await Page.typeInto(page, endHours, '1-2');
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 1: '-3', 2: '1-2' }) },
    },
    {
        name: 'typed full-width digits and "。" are dropped',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.typeInto(page, beginHours, '１２。7');
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 0: '7' }) },
    },
    {
        name: 'pasted texts are not filtered: letters, full-width digits, "。" and "．"',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.pasteInto(page, beginHours, 'ab');
            await Page.pasteInto(page, beginMinutes, '１２');
            await Page.pasteInto(page, endHours, '7。5');
            await Page.pasteInto(page, endMinutes, '　２．５');
        },
        settings: { timedSleep: true, sleepTexts: ['ab', '１２', '7。5', '　２．５'] },
    },
    {
        name: 'a pasted text keeps its first line only, as a one-line edit box does',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.pasteInto(page, beginHours, '5\r\n6\r\n');
            await Page.pasteInto(page, endHours, '\t\t3\t4\t');
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 0: '5', 2: '\t\t3\t4\t' }) },
    },
    {
        name: 'a zero character ends a pasted text, as it ends an edit box\'s text',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.pasteInto(page, beginHours, '7\u00008');
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 0: '7' }) },
    },
    {
        name: 'pasted 5,000 characters: a number too large for a double, and blanks before a number',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.pasteInto(page, beginHours, '1' + '0'.repeat(4999));
            await Page.pasteInto(page, endMinutes, '　 '.repeat(2499) + '30');
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 0: '1' + '0'.repeat(4999), 3: '　 '.repeat(2499) + '30' }) },
    },
    {
        name: 'the ▲/▼ buttons wrap at both ends of the range',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.click(page, 'button', `${beginMinutes}减一`); // 0 → 59
            await Page.typeInto(page, beginHours, '23');
            await Page.click(page, 'button', `${beginHours}加一`); // 23 → 0
            await Page.click(page, 'button', `${endHours}加一`); // 6 → 7
            await Page.click(page, 'button', `${endMinutes}减一`); // 0 → 59
            await Page.click(page, 'button', `${endMinutes}加一`); // 59 → 0
            await Page.click(page, 'button', `${endMinutes}加一`); // 0 → 1
        },
        settings: { timedSleep: true, sleepTexts: ['0', '59', '7', '1'] },
    },
    {
        name: 'the ▲/▼ buttons read the text as atoi does',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.typeInto(page, beginMinutes, '75');
            await Page.click(page, 'button', `${beginMinutes}加一`); // 75 → 0
            await Page.pasteInto(page, beginHours, 'ab');
            await Page.click(page, 'button', `${beginHours}加一`); // ab → 1
            await Page.typeInto(page, endHours, '-3');
            await Page.click(page, 'button', `${endHours}减一`); // -3 → 23
            await Page.pasteInto(page, endMinutes, ' \t+7xyz');
            await Page.click(page, 'button', `${endMinutes}减一`); // 7 → 6
        },
        settings: { timedSleep: true, sleepTexts: ['1', '0', '23', '6'] },
    },
    {
        name: 'the ↑/↓ keys step the field as the buttons do and leave its text selected',
        act: async () => {
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.typeInto(page, beginHours, '');
            await page.keyboard.press('ArrowUp'); // "" → 1
            await Page.typeInto(page, endMinutes, '59');
            await page.keyboard.press('ArrowUp'); // 59 → 0
            await page.keyboard.press('ArrowDown'); // 0 → 59
            await page.keyboard.press('ArrowDown'); // 59 → 58
            assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]), [0, 2]);
        },
        settings: { timedSleep: true, sleepTexts: sleepTexts({ 0: '1', 3: '58' }) },
    },
];

describe('a table of states gives the native core\'s documents', () => {
    const expected = referenceDocuments(kStates.map((state) => settingsWith(state.settings)));
    kStates.forEach((state, i) => {
        test(state.name, async () => {
            await Page.reload(page);
            await state.act();
            const files = await generate();
            assertDocuments(files, expected[i], state.name);
            assertDocuments((await Page.previewDocuments(page)).map((document) => document.bytes), expected[i], `${state.name} (preview)`);
            assert.deepEqual(page.problems, []);
        });
    });
});

describe('on any screen and in any colours', () => {
    // WCAG's contrast ratio between an element's text and the background it
    // stands on (its own, or the nearest ancestor's that is not transparent).
    const contrastOf = (selectors) => page.evaluate((all) => {
        const channels = (colour) => colour.match(/[\d.]+/g).map(Number);
        const luminance = (colour) => {
            const [r, g, b] = channels(colour).slice(0, 3).map((v) => {
                const c = v / 255;
                return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const background = (element) => {
            for (let at = element; at !== null; at = at.parentElement) {
                const colour = getComputedStyle(at).backgroundColor;
                if (channels(colour)[3] !== 0) return colour;
            }
            return 'rgb(255, 255, 255)';
        };
        return all.map((selector) => {
            const element = document.querySelector(selector);
            const [a, b] = [luminance(getComputedStyle(element).color), luminance(background(element))];
            return { ratio: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05), background: luminance(background(element)) };
        });
    }, selectors);

    // What the screen shows of the selected row's text: the row captured as
    // a picture, read back pixel by pixel in a blank page of its own (the
    // page's policy lets it show no picture from elsewhere). Counts, over
    // the box of the text alone, the pixels in the row's background colour
    // (as drawn at its top-left corner, in the padding) and those far from
    // it (the strokes of the glyphs). Forced colours can put a plate of the
    // canvas colour behind text; where that plate has the text's own colour,
    // the text is there and unreadable.
    async function selectedRowInk() {
        const row = await page.$('[role="option"][aria-selected="true"]');
        const box = await row.evaluate((element) => {
            const range = document.createRange();
            range.selectNodeContents(element);
            const text = range.getBoundingClientRect();
            const own = element.getBoundingClientRect();
            return { x: text.x - own.x, y: text.y - own.y, width: text.width, height: text.height };
        });
        const picture = await row.screenshot({ encoding: 'base64' });
        const reader = await chromium.browser.newPage();
        try {
            return await reader.evaluate(async (png, box) => {
                const image = new Image();
                image.src = `data:image/png;base64,${png}`;
                await image.decode();
                const canvas = document.createElement('canvas');
                [canvas.width, canvas.height] = [image.width, image.height];
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                const [r, g, b] = context.getImageData(1, 1, 1, 1).data;
                const { data } = context.getImageData(Math.floor(box.x), Math.floor(box.y),
                                                      Math.max(1, Math.floor(box.width)), Math.max(1, Math.floor(box.height)));
                let onBackground = 0;
                let ink = 0;
                for (let i = 0; i < data.length; i += 4) {
                    const distance = Math.abs(data[i] - r) + Math.abs(data[i + 1] - g) + Math.abs(data[i + 2] - b);
                    if (distance < 24) onBackground += 1;
                    else if (distance > 300) ink += 1;
                }
                const pixels = data.length / 4;
                return { onBackground: onBackground / pixels, ink: ink / pixels };
            }, picture, box);
        } finally {
            await reader.close();
        }
    }

    // The emulation lasts as long as its session: detach to end it.
    async function emulate(features) {
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', { features });
        return session;
    }

    for (const [scheme, features] of [
        ['light', []],
        ['dark', [{ name: 'prefers-color-scheme', value: 'dark' }]],
        ['forced colours', [{ name: 'forced-colors', value: 'active' }]],
        ['forced colours, dark', [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }]],
    ]) {
        test(`in ${scheme}: text, the selected row and the focus ring stand out`, async () => {
            await Page.reload(page);
            const emulation = await emulate(features);
            await Page.click(page, 'option', '定位');
            await page.keyboard.press('ArrowDown'); // a key: the focus ring shows
            const [text, selectedRow, otherRow] = await contrastOf(['h1', '#switch-row-9', '#switch-row-0']);
            for (const [what, { ratio }] of Object.entries({ text, selectedRow, otherRow })) {
                assert.ok(ratio >= 4.5, `${what}: contrast ${ratio.toFixed(2)}`);
            }
            assert.equal(text.background < 0.2, scheme.includes('dark'), `page background luminance ${text.background}`);
            const looks = await page.evaluate(() => {
                const style = (id) => getComputedStyle(document.getElementById(id));
                return {
                    rowsDiffer: style('switch-row-9').backgroundColor !== style('switch-row-0').backgroundColor,
                    ring: [style('switch-list').outlineStyle, parseFloat(style('switch-list').outlineWidth)],
                };
            });
            assert.ok(looks.rowsDiffer, 'the selected row looks like the others');
            const shown = await selectedRowInk();
            assert.ok(shown.onBackground > 0.3 && shown.ink > 0.05,
                `the selected row's text does not show on its background: ${JSON.stringify(shown)}`);
            assert.equal(looks.ring[0], 'solid');
            assert.ok(looks.ring[1] >= 2, `focus ring ${looks.ring[1]}px`);
            await emulation.detach();
        });
    }

    test('at 320 pixels wide nothing runs off the side and the page still works', async () => {
        await Page.reload(page);
        await page.setViewport({ width: 320, height: 640 });
        try {
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320), 'the page is wider than the screen');
            await Page.click(page, 'option', '蓝牙');
            await Page.click(page, 'button', '上移');
            await Page.click(page, 'checkbox', '定时睡眠');
            await Page.click(page, 'button', `${endHours}加一`);
            const [expected] = referenceDocuments([settingsWith({
                timedSleep: true,
                switchOrder: [...kCatalogueLabels.slice(0, 21), '蓝牙', '关机', '图标修复'],
                sleepTexts: sleepTexts({ 2: '7' }),
            })]);
            assertDocuments(await generate(), expected, 'at 320 pixels');
        } finally {
            await page.setViewport({ width: 800, height: 600 });
        }
    });
});
