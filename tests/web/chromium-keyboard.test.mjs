// The page in Chromium from the keyboard alone (Tab in reading order, the
// moves of the switch list with their focus and announcements), through an
// input method and a drop, and as a screen reader reads it: the
// accessibility tree's roles, names and states.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import * as Page from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { accessibleNames, authorPage, windowTexts } from './support/window-texts.mjs';
import { documentsOfDownload } from './support/zip.mjs';

let chromium = null;
let page = null;

before(async () => {
    chromium = await launchChromium('chromium-keyboard');
    page = await Page.openPage(chromium.browser);
});
after(async () => {
    await chromium?.close();
});

const focusedId = () => page.evaluate(() => document.activeElement.id);

// A key, or a key with Shift ("Shift+Tab").
async function press(key, times = 1) {
    const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
    for (let i = 0; i < times; ++i) {
        if (modifier !== null) await page.keyboard.down(modifier);
        await page.keyboard.press(name);
        if (modifier !== null) await page.keyboard.up(modifier);
    }
}

// The live region that says where a moved row went.
const announcement = () => page.$eval('#switch-list-announcement', (region) => region.textContent);

// The move buttons that say they can do nothing now.
const disabledMoves = () => page.$$eval('.move-buttons button[aria-disabled="true"]', (buttons) => buttons.map((button) => button.id));

async function withAlt(key) {
    await page.keyboard.down('Alt');
    await page.keyboard.press(key);
    await page.keyboard.up('Alt');
}

// The ids Tab stops at from the focused control on, `count` of them.
async function tabStops(count) {
    const stops = [];
    for (let i = 0; i < count; ++i) {
        await press('Tab');
        stops.push(await focusedId());
    }
    return stops;
}

// What a focus stop is called in these tests: its id, or what it saves or
// previews, or its tag.
function stopName() {
    const element = document.activeElement;
    if (element.id !== '') return element.id;
    if (element.dataset.save !== undefined) return `save ${element.dataset.save}`;
    if (element.dataset.preview !== undefined) return `preview ${element.dataset.preview}`;
    return element.tagName.toLowerCase();
}

const stopNow = () => page.evaluate(stopName);

// The stops of the window's controls, of the switch list and its buttons,
// and of the previews, in the order they are read.
const kReadingOrder = [
    'switch-list', 'move-top', 'move-up', 'move-down', 'move-bottom',
    'battery-callout', 'show-task-bar', 'multi-row',
    'lock-screen-3g-to-2g', 'timed-background-cleanup', 'timed-sleep',
    'generate',
    'save PanelOrder.plist', 'preview PanelOrder.plist',
    'save PanelSetting.plist', 'preview PanelSetting.plist',
    'save IntelligenceSetting.plist', 'preview IntelligenceSetting.plist',
];

describe('from the keyboard alone', () => {
    test('nothing has the focus at the start, and Tab goes in reading order', async () => {
        await Page.reload(page);
        assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
        assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('*')].filter((element) => element.tabIndex > 0 || element.hasAttribute('autofocus')).map((element) => element.outerHTML)), []);

        // Every stop from the top of the page to the bottom, each one after
        // the one before in the document.
        const stops = [];
        for (;;) {
            await press('Tab');
            const name = await stopNow();
            if (name === 'body' || stops.includes(name)) break;
            assert.ok(await page.evaluate(() => {
                const previous = window.previousStop;
                window.previousStop = document.activeElement;
                return previous === undefined || (previous.compareDocumentPosition(document.activeElement) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
            }), `${name} comes before the stop ahead of it`);
            stops.push(name);
            assert.ok(stops.length < 60, 'Tab never leaves the page');
        }
        assert.deepEqual(stops.filter((name) => kReadingOrder.includes(name)), kReadingOrder);

        // Back from 显示任务栏 to what is read before it; with 定时睡眠 checked
        // the four fields follow it.
        await page.focus('#show-task-bar');
        await press('Shift+Tab');
        assert.equal(await stopNow(), 'battery-callout');
        await page.focus('#timed-sleep');
        await press('Space');
        assert.deepEqual(await tabStops(5), ['sleep-begin-hours', 'sleep-begin-minutes', 'sleep-end-hours', 'sleep-end-minutes', 'generate']);
    });

    test('every setting made with keys gives the native core\'s documents', async () => {
        await Page.reload(page);
        await press('Tab', 3); // 打开现有配置 and 恢复初始设置 come first
        assert.equal(await focusedId(), 'switch-list');
        await press('ArrowDown'); // selects WI-FI, the first row
        await press('ArrowDown', 6); // 主屏幕
        await withAlt('ArrowUp'); // 主屏幕 above 清理后台
        await press('End'); // 图标修复
        await withAlt('ArrowUp'); // 图标修复 above 蓝牙
        await withAlt('ArrowDown');
        await withAlt('ArrowDown'); // at the bottom: nothing
        await press('Home');
        await withAlt('ArrowUp'); // at the top: nothing
        assert.deepEqual(await Page.switchRows(page), {
            labels: [...kCatalogueLabels.slice(0, 5), '主屏幕', '清理后台', ...kCatalogueLabels.slice(7)],
            selected: 0,
        });
        assert.equal(await focusedId(), 'switch-list');
        await press('Tab', 2);
        assert.equal(await focusedId(), 'move-up');
        await press('Space'); // WI-FI is at the top: nothing, and the button keeps the focus
        assert.equal(await focusedId(), 'move-up');
        await press('Tab');
        await press('Space'); // WI-FI one down
        assert.equal(await focusedId(), 'move-down');
        assert.equal(await announcement(), 'WI-FI 已移到第 2 位');
        await press('Tab', 2);
        await press('Space'); // 电池呼出 on
        await press('Tab');
        await press('Space'); // 显示任务栏 off
        await press('Tab');
        assert.equal(await focusedId(), 'multi-row');
        await press('ArrowLeft'); // 单行显示
        assert.equal(await focusedId(), 'single-row');
        await press('Tab');
        await press('Space'); // 锁屏3G切换2G on
        await press('Tab');
        await press('Space'); // 定时清理后台 on
        await press('Tab');
        await press('Space'); // 定时睡眠 on
        await press('Tab');
        await page.keyboard.type('2x2'); // over the selected "0": "22"
        await press('Tab');
        await press('ArrowDown'); // begin minutes 0 → 59
        await press('Tab');
        await press('ArrowUp', 2); // end hours 6 → 8
        await press('Tab');
        await press('End');
        await press('Backspace');
        await page.keyboard.type('1.5'); // end minutes "15"
        await press('Tab');
        assert.equal(await focusedId(), 'generate');
        const files = await documentsOfDownload(await chromium.captureDownload(() => press('Enter')));

        const [expected] = referenceDocuments([{
            ...untouchedSettings(),
            batteryCallout: true,
            singleRow: true,
            showTaskBar: false,
            lockScreen3GTo2G: true,
            timedBackgroundCleanup: true,
            timedSleep: true,
            switchOrder: ['数据', 'WI-FI', ...kCatalogueLabels.slice(2, 5), '主屏幕', '清理后台', ...kCatalogueLabels.slice(7)],
            sleepTexts: ['22', '59', '8', '15'],
        }]);
        kFileNames.forEach((name, i) => assert.ok(files[i].equals(expected[i]), `${name}: ${files[i].toString('latin1')}`));
        assert.deepEqual(page.problems, []);
    });

    test('a move button keeps the focus, says where the row went, and says when it can do nothing', async () => {
        await Page.reload(page);
        await page.focus('#switch-list');
        await press('End');
        await press('ArrowUp'); // 蓝牙, row 23
        await press('Tab');
        assert.equal(await focusedId(), 'move-top');
        await press('Enter');
        assert.equal(await focusedId(), 'move-top');
        assert.equal(await announcement(), '蓝牙 已移到第 1 位');
        assert.deepEqual(await disabledMoves(), ['move-top', 'move-up']);
        await press('Tab', 2);
        await press('Space');
        assert.equal(await announcement(), '蓝牙 已移到第 2 位');
        await press('Tab');
        await press('Enter'); // 置底
        assert.equal(await focusedId(), 'move-bottom');
        assert.equal(await announcement(), '蓝牙 已移到第 24 位');
        // At the end the button says it can do nothing and keeps the focus.
        assert.deepEqual(await disabledMoves(), ['move-down', 'move-bottom']);
        await press('Enter');
        assert.equal(await focusedId(), 'move-bottom');
        await press('Shift+Tab', 2);
        await press('Space'); // 上移
        assert.equal(await focusedId(), 'move-up');
        assert.equal(await announcement(), '蓝牙 已移到第 23 位');
        // Alt+↑ in the list moves and announces too.
        await page.focus('#switch-list');
        await withAlt('ArrowUp');
        assert.equal(await announcement(), '蓝牙 已移到第 22 位');
        assert.equal(await focusedId(), 'switch-list');
        assert.deepEqual(await Page.switchRows(page), {
            labels: [...kCatalogueLabels.slice(0, 21), '蓝牙', '关机', '图标修复'],
            selected: 21,
        });
        assert.deepEqual(page.problems, []);
    });

    test('the credit line opens the author\'s page in a new tab', async () => {
        await Page.reload(page);
        await page.focus('.credit a');
        const opened = chromium.browser.waitForTarget((target) => target.url() === authorPage(), { timeout: 5000 });
        await press('Enter');
        const target = await opened;
        assert.notEqual(await target.page(), page);
        await (await target.page())?.close();
    });
});

describe('typed otherwise', () => {
    test('an input method\'s committed text is filtered like typed text', async () => {
        await Page.reload(page);
        await Page.click(page, 'checkbox', '定时睡眠');
        const session = await page.createCDPSession();
        const compose = async (text) => {
            await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
            await session.send('Input.insertText', { text });
            await page.waitForFunction(() => new Promise((resolve) => setTimeout(() => resolve(true))));
        };
        await Page.typeInto(page, '睡眠开始（小时）', '');
        await compose('１２');
        assert.equal(await Page.fieldValue(page, '睡眠开始（小时）'), '');
        await compose('2a3');
        await compose('时');
        assert.equal(await Page.fieldValue(page, '睡眠开始（小时）'), '23');
        await session.detach();
    });

    test('text dropped on a field is refused, as the window\'s edit boxes refuse it', async () => {
        await Page.reload(page);
        await Page.click(page, 'checkbox', '定时睡眠');
        const session = await page.createCDPSession();
        const box = await (await Page.find(page, 'textbox', '睡眠开始（分钟）')).boundingBox();
        const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        const data = { items: [{ mimeType: 'text/plain', data: '42' }], dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) await session.send('Input.dispatchDragEvent', { type, ...at, data });
        assert.equal(await Page.fieldValue(page, '睡眠开始（分钟）'), '0');
        await session.detach();
    });
});

describe('as a screen reader reads it', () => {
    // Flattens the accessibility tree into [role, name, node] rows.
    function nodes(tree) {
        const rows = [];
        const walk = (node) => {
            rows.push(node);
            for (const child of node.children ?? []) walk(child);
        };
        walk(tree);
        return rows;
    }

    test('every control has its role and the window\'s name for it', async () => {
        await Page.reload(page);
        const all = nodes(await page.accessibility.snapshot({ interestingOnly: false }));
        const named = (role, name) => all.filter((node) => node.role === role && node.name === name);
        const one = (role, name) => {
            const found = named(role, name);
            assert.equal(found.length, 1, `${role} "${name}": ${found.length} found`);
            return found[0];
        };

        const texts = windowTexts();
        const [beginHours, beginMinutes, endHours, endMinutes, moveUp, moveDown, switchList] = accessibleNames();
        const list = one('listbox', switchList);
        const options = nodes(list).filter((node) => node.role === 'option');
        assert.deepEqual(options.map((option) => option.name), kCatalogueLabels);
        assert.ok(options.every((option) => !option.selected));

        // The move buttons say they can do nothing while no row is selected.
        for (const name of ['置顶', moveUp, moveDown, '置底']) assert.equal(one('button', name).disabled, true, name);
        one('button', '生成配置文件');
        for (const [name, on] of [['电池呼出', false], ['显示任务栏', true], ['锁屏3G切换2G', false], ['定时清理后台', false], ['定时睡眠', false]]) {
            assert.ok(texts.has(name));
            assert.equal(one('checkbox', name).checked, on, name);
        }
        assert.equal(one('radio', '单行显示').checked, false);
        assert.equal(one('radio', '多行显示').checked, true);
        for (const [name, value] of [[beginHours, '0'], [beginMinutes, '0'], [endHours, '6'], [endMinutes, '0']]) {
            const field = one('textbox', name);
            assert.equal(field.value, value, name);
            assert.equal(field.disabled, true, name);
        }
        one('link', [...texts].find((text) => text.includes('倾情奉献')));
        one('status', '');
        assert.deepEqual(all.filter((node) => node.focused && node.role !== 'RootWebArea').map((node) => node.name), []);

        // The selected row is announced as selected, and the list points at it.
        await Page.click(page, 'option', '定位');
        const selected = nodes(await page.accessibility.snapshot({ interestingOnly: false })).filter((node) => node.role === 'option' && node.selected);
        assert.deepEqual(selected.map((node) => node.name), ['定位']);
        assert.equal(await page.$eval('#switch-list', (list) => document.getElementById(list.getAttribute('aria-activedescendant')).textContent), '定位');
        const moves = nodes(await page.accessibility.snapshot({ interestingOnly: false })).filter((node) => node.role === 'button' && ['置顶', moveUp, moveDown, '置底'].includes(node.name));
        assert.deepEqual(moves.map((node) => [node.name, node.disabled ?? false]), [['置顶', false], [moveUp, false], [moveDown, false], ['置底', false]]);
    });
});
