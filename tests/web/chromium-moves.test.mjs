// The switch list in Chromium: its move buttons, where they can do nothing,
// 置顶 and 置底, a row dragged with the mouse and with a finger, and the
// window's marks after every fifth row. Every order made is checked against
// the native core's documents.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import * as Page from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { documentsOfDownload } from './support/zip.mjs';

let chromium = null;
let page = null;

before(async () => {
    chromium = await launchChromium('chromium-moves');
    page = await Page.openPage(chromium.browser);
});
after(async () => {
    await chromium?.close();
});

// The catalogue with the switch `label` taken out and put in at `place`.
function movedTo(label, place) {
    const order = kCatalogueLabels.filter((other) => other !== label);
    order.splice(place, 0, label);
    return order;
}

// The preview, before anything is generated, and the generated files both
// hold the native core's documents for this switch order.
async function assertOrderWritten(switchOrder, what) {
    const [expected] = referenceDocuments([{ ...untouchedSettings(), switchOrder }]);
    const preview = (await Page.previewDocuments(page)).map((document) => document.bytes);
    const files = await documentsOfDownload(await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
    kFileNames.forEach((name, i) => {
        assert.ok(preview[i].equals(expected[i]), `${what}: the preview of ${name}`);
        assert.ok(files[i].equals(expected[i]), `${what}: ${name}: ${files[i].toString('latin1')}`);
    });
}

// The words of the move buttons that say they can do nothing now.
const disabledMoves = () => page.$$eval('.move-buttons button[aria-disabled="true"]', (buttons) => buttons.map((button) => button.lastChild.textContent));
const announcement = () => page.$eval('#switch-list-announcement', (region) => region.textContent);

// The middle of an element on the screen.
async function middleOf(element) {
    const box = await element.boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

describe('the move buttons', () => {
    test('say they can do nothing with no row selected and at either end, and do nothing there', async () => {
        await Page.reload(page);
        const cases = [
            { select: null, disabled: ['置顶', '上移', '下移', '置底'] },
            { select: 'WI-FI', disabled: ['置顶', '上移'] },
            { select: '图标修复', disabled: ['下移', '置底'] },
            { select: '定位', disabled: [] },
        ];
        for (const { select, disabled } of cases) {
            if (select !== null) await Page.click(page, 'option', select);
            const what = select ?? 'no row';
            assert.deepEqual(await disabledMoves(), disabled, what);
            for (const name of disabled) await Page.click(page, 'button', name);
            assert.deepEqual((await Page.switchRows(page)).labels, kCatalogueLabels, `${what}: a disabled button moved a row`);
        }
        assert.equal(await announcement(), '');
        await assertOrderWritten(kCatalogueLabels, 'nothing moved');
    });

    test('置顶 and 置底 take the row to either end in one press, a change of the form each', async () => {
        await Page.reload(page);
        await page.evaluate(() => {
            window.changes = [];
            document.getElementById('generator').addEventListener('change', (event) => window.changes.push(event.target.id));
        });
        await Page.click(page, 'option', '蓝牙');
        await Page.click(page, 'button', '置顶');
        assert.equal(await announcement(), '蓝牙 已移到第 1 位');
        await Page.click(page, 'option', '数据');
        await Page.click(page, 'button', '置底');
        assert.equal(await announcement(), '数据 已移到第 24 位');
        assert.equal((await Page.switchRows(page)).selected, 23);
        assert.deepEqual(await disabledMoves(), ['下移', '置底']);
        const order = ['蓝牙', 'WI-FI', ...kCatalogueLabels.slice(2, 22), '图标修复', '数据'];
        assert.deepEqual((await Page.switchRows(page)).labels, order);
        assert.deepEqual(await page.evaluate(() => window.changes), ['switch-list', 'switch-list']);
        await assertOrderWritten(order, '置顶 and 置底');
        assert.deepEqual(page.problems, []);
    });
});

describe('a dragged row', () => {
    test('goes where the mouse drops it, and says where', async () => {
        await Page.reload(page);
        // The whole list in view, away from the edges where a drag scrolls the page.
        await page.setViewport({ width: 800, height: 1200 });
        await page.evaluate(() => window.scrollTo(0, 0));
        const from = await middleOf(await Page.find(page, 'option', '定位'));
        const to = await middleOf(await Page.find(page, 'option', '3G'));
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps: 12 });
        // Held, the row is already in its new place; the announcement waits for the drop.
        assert.deepEqual(await Page.switchRows(page), { labels: movedTo('定位', 2), selected: 2 });
        assert.equal(await announcement(), '');
        await page.mouse.up();
        assert.equal(await announcement(), '定位 已移到第 3 位');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'switch-list');

        // Below the list, it goes to the bottom.
        const last = await (await Page.find(page, 'option', '图标修复')).boundingBox();
        const again = await middleOf(await Page.find(page, 'option', '定位'));
        await page.mouse.move(again.x, again.y);
        await page.mouse.down();
        await page.mouse.move(again.x, last.y + last.height * 3, { steps: 20 });
        await page.mouse.up();
        assert.equal(await announcement(), '定位 已移到第 24 位');
        await assertOrderWritten(movedTo('定位', 23), 'dragged with the mouse');
        assert.deepEqual(page.problems, []);
        await page.setViewport({ width: 800, height: 600 });
    });

    test('goes where a finger drops it by its grip; elsewhere a finger only selects', async () => {
        await Page.onPhone(page, { width: 390 }, async () => {
            // The list at the top of the screen, below the guide.
            await page.$eval('#switch-list', (list) => list.scrollIntoView({ block: 'start' }));
            // A finger on a row's label: a tap selects it.
            const label = await middleOf(await Page.find(page, 'option', '手电筒'));
            await page.touchscreen.tap(label.x, label.y);
            assert.deepEqual(await Page.switchRows(page), { labels: kCatalogueLabels, selected: 10 });

            const grip = async (label) => middleOf(await (await Page.find(page, 'option', label)).$('.switch-row__grip'));
            const from = await grip('亮度');
            const to = await grip('LTE');
            await page.touchscreen.touchStart(from.x, from.y);
            for (let step = 1; step <= 12; ++step) await page.touchscreen.touchMove(from.x, from.y + ((to.y - from.y) * step) / 12);
            await page.touchscreen.touchEnd();
            assert.deepEqual(await Page.switchRows(page), { labels: movedTo('亮度', 4), selected: 4 });
            assert.equal(await announcement(), '亮度 已移到第 5 位');
            await assertOrderWritten(movedTo('亮度', 4), 'dragged with a finger');

            // A swipe over a label moves no row.
            const swiped = await middleOf(await Page.find(page, 'option', '锁屏'));
            await page.touchscreen.touchStart(swiped.x, swiped.y);
            for (let step = 1; step <= 6; ++step) await page.touchscreen.touchMove(swiped.x, swiped.y - step * 20);
            await page.touchscreen.touchEnd();
            assert.deepEqual((await Page.switchRows(page)).labels, movedTo('亮度', 4));
        });
        assert.deepEqual(page.problems, []);
    });
});

describe('a row held at the screen\'s edge', () => {
    test('scrolls the page and goes on past the rows that were out of view', async () => {
        await Page.onPhone(page, { width: 390, height: 640 }, async () => {
            const row = await Page.find(page, 'option', '图标修复');
            await row.evaluate((element) => element.scrollIntoView({ block: 'end' }));
            const grip = await middleOf(await row.$('.switch-row__grip'));
            const scrolled = await page.evaluate(() => window.scrollY);
            await page.touchscreen.touchStart(grip.x, grip.y);
            for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(grip.x, grip.y - ((grip.y - 10) * step) / 10);
            // Held still near the top, until the list's top has come into view.
            await page.waitForFunction(() => document.querySelector('#switch-row-0 [class="switch-row__label"]').textContent === '图标修复', { timeout: 10_000 });
            await page.touchscreen.touchEnd();
            assert.ok(await page.evaluate(() => window.scrollY) < scrolled - 300, 'the page did not scroll');
            assert.equal(await announcement(), '图标修复 已移到第 1 位');
            await assertOrderWritten(movedTo('图标修复', 0), 'dragged to the top of a long page');
        });
        assert.deepEqual(page.problems, []);
    });
});

describe('the list\'s marks', () => {
    test('stand at the left of the list after rows 5, 10, 15 and 20, as in the window, and stay there', async () => {
        await Page.reload(page);
        const marks = () => page.evaluate(() => {
            const list = document.getElementById('switch-list').getBoundingClientRect();
            const rows = [...document.querySelectorAll('#switch-list [role="option"]')];
            return [...document.querySelectorAll('.switch-row__mark')].map((mark) => {
                const box = mark.getBoundingClientRect();
                const middle = (box.top + box.bottom) / 2;
                // The row boundary nearest the mark's middle, as a count of rows above it.
                const after = rows.findIndex((row) => Math.abs(row.getBoundingClientRect().bottom - middle) < 2) + 1;
                return { after, beside: box.right <= list.left + 1 && box.width > 0, text: getComputedStyle(mark, '::before').content };
            });
        });
        const expected = [5, 10, 15, 20].map((after) => ({ after, beside: true, text: '"——"' }));
        assert.deepEqual(await marks(), expected);
        // They mark places, not switches: a move leaves them where they are.
        await Page.click(page, 'option', 'LTE');
        await Page.click(page, 'button', '下移');
        assert.deepEqual(await marks(), expected);
        // No part of a row's name: the row before the first mark is named by its label alone.
        await Page.find(page, 'option', '清理后台');
    });
});
