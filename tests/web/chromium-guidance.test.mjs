// What the page tells a person around the files, in Chromium: the guide at
// the top, the confirmation after 生成配置文件 and its word once the saved
// files are out of date, sharing where the browser shares files, the state
// kept across a reload of the tab and 恢复初始设置, and the notice that
// stands at the top, with the controls disabled, when the page cannot work:
// scripts off, or no WebAssembly.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import { pageUrl, rootDir } from './support/environment.mjs';
import * as Page from './support/page.mjs';
import { kCatalogueLabels, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { documentsOfDownload } from './support/zip.mjs';

let chromium = null;
let page = null;

before(async () => {
    chromium = await launchChromium('chromium-guidance');
    page = await Page.openPage(chromium.browser);
});
after(async () => {
    await chromium?.close();
});

const visible = (handle) => handle.evaluate((element) => element.checkVisibility());
const textOf = (handle) => handle.evaluate((element) => element.innerText);

async function generate() {
    return chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件'));
}

describe('the guide and the confirmation', () => {
    test('the guide stands before the controls: three steps in order, and the browsers the page runs in', async () => {
        await Page.reload(page);
        const guide = await Page.find(page, 'region', '使用步骤');
        const steps = await guide.$$eval('ol > li', (items) => items.map((item) => item.textContent));
        assert.equal(steps.length, 3);
        assert.match(steps[0], /顺序和各项设置/);
        assert.match(steps[1], /生成配置文件.*kBatteryDoctorPro\.zip/);
        assert.match(steps[2], /\/var\/mobile\/Library/);
        assert.match(await textOf(guide), /Safari 14 及以上（iOS 14 及以上）/);
        assert.ok(await guide.evaluate((element) => Boolean(element.compareDocumentPosition(document.getElementById('generator')) & Node.DOCUMENT_POSITION_FOLLOWING)));
        assert.equal(await page.$('::-p-aria([name="已生成 kBatteryDoctorPro.zip"][role="region"])'), null, 'a confirmation before anything was generated');
    });

    test('after 生成配置文件: the zip, what it holds, the folder with a copy button, the README\'s SSH lines and a file manager, and the renamed second download', async () => {
        await Page.reload(page);
        await generate();
        const confirmation = await Page.find(page, 'region', '已生成 kBatteryDoctorPro.zip');
        assert.ok(await visible(confirmation));
        const text = await textOf(confirmation);
        for (const part of ['kBatteryDoctorPro', 'PanelOrder.plist', 'PanelSetting.plist', 'IntelligenceSetting.plist', '/var/mobile/Library', '文件管理器', 'kBatteryDoctorPro (1).zip', '改回原名']) {
            assert.ok(text.includes(part), `the confirmation does not say ${part}`);
        }
        // The same two lines as the README gives.
        const readme = readFileSync(join(rootDir, 'README.md'), 'utf8');
        const commands = await confirmation.$eval('pre', (element) => element.textContent.split('\n'));
        assert.equal(commands.length, 2);
        for (const line of commands) assert.ok(readme.includes(`  ${line}\n`), `the README lacks ${line}`);

        // 复制路径 puts the folder on the clipboard: pasted into a field, there it is.
        await Page.click(page, 'button', '复制路径');
        await page.waitForFunction(() => document.getElementById('copy-result').textContent === '已复制');
        await Page.click(page, 'checkbox', '定时睡眠');
        const field = await Page.find(page, 'textbox', Page.kFieldNames[0]);
        await field.click();
        await Page.selectAll(page);
        await page.keyboard.down('Control');
        await page.keyboard.press('v');
        await page.keyboard.up('Control');
        assert.equal(await Page.fieldValue(page, Page.kFieldNames[0]), '/var/mobile/Library');
    });

    test('a change after 生成配置文件 says the saved files are out of date; undone, or generated again, it no longer does', async () => {
        await Page.reload(page);
        await generate();
        const notice = await page.$('#stale-notice');
        const said = () => notice.evaluate((element) => element.textContent);
        assert.equal(await said(), '');
        await Page.click(page, 'checkbox', '电池呼出');
        await page.waitForFunction(() => document.getElementById('stale-notice').textContent !== '');
        assert.match(await said(), /已保存的文件还是改动之前的设置.*再按一次“生成配置文件”/);
        assert.equal(await notice.evaluate((element) => element.getAttribute('role')), 'status');
        await Page.click(page, 'checkbox', '电池呼出');
        await page.waitForFunction(() => document.getElementById('stale-notice').textContent === '');
        await Page.click(page, 'option', '数据');
        await Page.click(page, 'button', '下移');
        await page.waitForFunction(() => document.getElementById('stale-notice').textContent !== '');
        await generate();
        await page.waitForFunction(() => document.getElementById('stale-notice').textContent === '');
    });
});

describe('sharing', () => {
    test('where the browser shares files, the zip and each file go to its share menu, byte for byte', async () => {
        const sharing = await chromium.browser.newPage();
        try {
            // A browser that shares files, as Safari on iOS 15 does.
            await sharing.evaluateOnNewDocument(() => {
                window.shared = [];
                navigator.canShare = (data) => Array.isArray(data?.files) && data.files.every((file) => file instanceof File);
                navigator.share = async ({ files }) => {
                    for (const file of files) {
                        const bytes = new Uint8Array(await new Response(file).arrayBuffer());
                        window.shared.push({ name: file.name, bytes: Array.from(bytes) });
                    }
                };
            });
            const opened = await Page.openPage({ newPage: async () => sharing });
            await Page.click(opened, 'checkbox', '定时清理后台');
            const [expected] = referenceDocuments([{ ...untouchedSettings(), timedBackgroundCleanup: true }]);
            await Page.click(opened, 'button', '分享 kBatteryDoctorPro.zip');
            await Page.click(opened, 'button', '分享 IntelligenceSetting.plist');
            await opened.waitForFunction(() => window.shared.length === 2);
            const [zip, alone] = (await opened.evaluate(() => window.shared)).map(({ name, bytes }) => ({ name, bytes: Buffer.from(bytes) }));
            const files = await documentsOfDownload(zip);
            expected.forEach((bytes, i) => assert.ok(files[i].equals(bytes)));
            assert.equal(alone.name, 'IntelligenceSetting.plist');
            assert.ok(alone.bytes.equals(expected[2]));
            // The shared zip is what the confirmation then speaks of.
            assert.ok(await visible(await Page.find(opened, 'region', '已生成 kBatteryDoctorPro.zip')));
            assert.deepEqual(opened.problems, []);
        } finally {
            await sharing.close();
        }
    });

    test('where it does not, no share button shows and 单独保存 stays', async () => {
        await Page.reload(page);
        assert.equal(await page.evaluate(() => typeof navigator.share), 'undefined', 'this Chromium shares files: the case is not tested');
        assert.equal(await page.$eval('#share', (element) => element.checkVisibility()), false);
        await Page.find(page, 'button', '单独保存 PanelOrder.plist');
    });
});

describe('the tab\'s session', () => {
    test('the state survives a reload; 恢复初始设置 returns to the initial state; a new tab starts from it', async () => {
        await Page.reload(page);
        await Page.click(page, 'option', '蓝牙');
        await Page.click(page, 'button', '上移');
        await Page.click(page, 'checkbox', '电池呼出');
        await Page.click(page, 'radio', '单行显示');
        await Page.click(page, 'checkbox', '定时睡眠');
        await Page.pasteInto(page, Page.kFieldNames[2], '７');
        await generate();
        await Page.click(page, 'checkbox', '显示任务栏');
        const changed = {
            ...untouchedSettings(),
            batteryCallout: true,
            singleRow: true,
            showTaskBar: false,
            timedSleep: true,
            switchOrder: [...kCatalogueLabels.slice(0, 21), '蓝牙', '关机', '图标修复'],
            sleepTexts: ['0', '0', '７', '0'],
        };
        const [expected] = referenceDocuments([changed]);
        const shown = async (target) => ({
            previews: (await Page.previewDocuments(target)).map((document) => document.bytes),
            fieldsEnabled: await (await Page.find(target, 'textbox', Page.kFieldNames[0])).evaluate((field) => !field.disabled),
            confirmation: await target.$eval('#confirmation', (element) => element.checkVisibility()),
            stale: await target.$eval('#stale-notice', (element) => element.textContent !== ''),
        });

        await Page.reloadKeepingSession(page);
        assert.deepEqual(await shown(page), { previews: expected, fieldsEnabled: true, confirmation: true, stale: true });
        assert.equal(await Page.fieldValue(page, Page.kFieldNames[2]), '７');

        const [untouched] = referenceDocuments([untouchedSettings()]);
        const other = await chromium.browser.newPage();
        try {
            await other.goto(pageUrl);
            await other.waitForFunction(() => document.documentElement.dataset.state === 'ready');
            assert.deepEqual(await shown(other), { previews: untouched, fieldsEnabled: false, confirmation: false, stale: false });
        } finally {
            await other.close();
        }

        await Page.click(page, 'button', '恢复初始设置');
        await page.waitForFunction(() => !document.getElementById('timed-sleep').checked);
        assert.deepEqual(await Page.switchRows(page), { labels: kCatalogueLabels, selected: -1 });
        assert.deepEqual(await shown(page), { previews: untouched, fieldsEnabled: false, confirmation: false, stale: false });
        await Page.reloadKeepingSession(page);
        assert.deepEqual(await shown(page), { previews: untouched, fieldsEnabled: false, confirmation: false, stale: false });
        assert.deepEqual(page.problems, []);
    });
});

describe('when the page cannot work', () => {
    // What the accessibility tree says of the top of the page and of the
    // controls: read through the DevTools protocol, so it works with
    // scripts off too.
    async function treeOf(target) {
        const tree = await target.accessibility.snapshot({ interestingOnly: false });
        const nodes = [];
        const walk = (node) => {
            nodes.push(node);
            for (const child of node.children ?? []) walk(child);
        };
        walk(tree);
        const controls = nodes.filter((node) => ['checkbox', 'radio', 'textbox'].includes(node.role) || (node.role === 'button' && node.name !== ''));
        return { nodes, controls };
    }

    test('with scripts off the notice stands at the top and every control is disabled', async () => {
        const off = await chromium.browser.newPage();
        try {
            await off.setJavaScriptEnabled(false);
            await off.goto(pageUrl);
            const { nodes, controls } = await treeOf(off);
            const texts = nodes.filter((node) => node.role === 'StaticText' || node.role === 'text').map((node) => node.name);
            assert.match(texts[0], /要启用 JavaScript/);
            assert.ok(controls.length >= 15, `${controls.length} controls`);
            assert.deepEqual(controls.filter((node) => !node.disabled).map((node) => `${node.role} ${node.name}`), []);
        } finally {
            await off.close();
        }
    });

    test('without WebAssembly the notice says so in Chinese and the controls stay disabled', async () => {
        const older = await chromium.browser.newPage();
        try {
            await older.evaluateOnNewDocument(() => {
                delete globalThis.WebAssembly;
            });
            await older.goto(pageUrl);
            await older.waitForFunction(() => document.documentElement.dataset.state === 'failed');
            const notice = await older.$('#start-notice');
            assert.equal(await notice.evaluate((element) => element.getAttribute('role')), 'alert');
            assert.match(await textOf(notice), /^这个浏览器不支持 WebAssembly.*不能生成配置文件.*Safari 14 及以上/);
            assert.ok(await notice.evaluate((element) => Boolean(element.compareDocumentPosition(document.querySelector('h1')) & Node.DOCUMENT_POSITION_FOLLOWING)));
            const { controls } = await treeOf(older);
            assert.deepEqual(controls.filter((node) => !node.disabled).map((node) => `${node.role} ${node.name}`), []);
        } finally {
            await older.close();
        }
    });
});
