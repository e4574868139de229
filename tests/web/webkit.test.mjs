// The page in WebKitGTK, the engine of Safari on the iPhone and the Mac,
// through its WebDriver and webdriverio: the initial state, one change in
// each group, the files' bytes, and the GBK table the page builds from
// WebKit's decoder.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { pageUrl, webRequire } from './support/environment.mjs';
import { compareWithIconv, encoderTableScript, kCodePage936 } from './support/gbk-tables.mjs';
import { prepareCopy } from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { launchWebKit } from './support/webkit.mjs';
import { projectVersion } from './support/window-texts.mjs';
import { documentsOfDownload } from './support/zip.mjs';

const { Key } = webRequire('webdriverio');

let webkit = null;
let browser = null;

async function openPage() {
    await browser.url(pageUrl);
    await browser.waitUntil(async () => (await browser.execute(() => document.documentElement.dataset.state ?? null)) !== null);
    assert.equal(await browser.execute(() => document.documentElement.dataset.state), 'ready');
}

before(async () => {
    webkit = await launchWebKit();
    browser = webkit.browser;
    await openPage();
});
after(async () => {
    await webkit?.close();
});

// By accessible name, as a screen reader finds it.
const named = (name) => browser.$(`aria/${name}`);

// Replaces a field's text with a paste: the text reaches the clipboard
// through a copy in the page, then Ctrl+V in the field.
async function paste(name, text) {
    await browser.execute(prepareCopy, text);
    await browser.keys([Key.Ctrl, 'c']);
    await browser.execute(() => window.copySource.remove());
    await (await named(name)).click();
    await browser.keys([Key.Ctrl, 'a']);
    await browser.keys([Key.Ctrl, 'v']);
}

async function generatedFiles() {
    return documentsOfDownload(await webkit.captureDownload(async () => (await named('生成配置文件')).click()));
}

test('opens in the window\'s initial state', async () => {
    assert.equal(await browser.getTitle(), `Torvane${projectVersion()}byQuorvash`);
    const rows = await browser.execute(() => [...document.querySelectorAll('#switch-list [role="option"]')].map((row) => [row.textContent, row.getAttribute('aria-selected')]));
    assert.deepEqual(rows, kCatalogueLabels.map((label) => [label, 'false']));
    for (const [name, on] of [['电池呼出', false], ['显示任务栏', true], ['锁屏3G切换2G', false], ['定时清理后台', false], ['定时睡眠', false], ['单行显示', false], ['多行显示', true]]) {
        assert.equal(await (await named(name)).isSelected(), on, name);
    }
    const fields = ['睡眠开始（小时）', '睡眠开始（分钟）', '睡眠结束（小时）', '睡眠结束（分钟）'];
    for (const [i, name] of fields.entries()) {
        const field = await named(name);
        assert.equal(await field.getValue(), ['0', '0', '6', '0'][i], name);
        assert.equal(await field.isEnabled(), false, name);
    }
    const [expected] = referenceDocuments([untouchedSettings()]);
    (await generatedFiles()).forEach((bytes, i) => assert.ok(bytes.equals(expected[i]), kFileNames[i]));
});

test('one change in each group gives the native core\'s files', async () => {
    await openPage();
    await (await named('勿扰模式')).click();
    await (await named('下移')).click();
    await (await named('电池呼出')).click();
    await (await named('定时清理后台')).click();
    await (await named('定时睡眠')).click();
    const field = await named('睡眠开始（分钟）');
    await field.click();
    await browser.keys([Key.Ctrl, 'a']);
    await browser.keys(['4', 'x', '5', '。']);
    await (await named('睡眠结束（小时）减一')).click();
    await paste('睡眠结束（分钟）', '３\r\n8');
    const [expected] = referenceDocuments([{
        ...untouchedSettings(),
        batteryCallout: true,
        timedBackgroundCleanup: true,
        timedSleep: true,
        switchOrder: [...kCatalogueLabels.slice(0, 9), '手电筒', '勿扰模式', ...kCatalogueLabels.slice(11)],
        sleepTexts: ['0', '45', '5', '３'],
    }]);
    (await generatedFiles()).forEach((bytes, i) => assert.ok(bytes.equals(expected[i]), `${kFileNames[i]}: ${bytes.toString('latin1')}`));
});

test('WebKit\'s GBK table, as the page builds it, differs from iconv\'s only where the documents do not look', async (t) => {
    await browser.url('about:blank');
    const table = compareWithIconv(await browser.execute(encoderTableScript()));
    for (const line of table.lines) t.diagnostic(line);
    assert.deepEqual(table.harmful, []);
    for (const [unit, code] of Object.entries(kCodePage936)) assert.equal(table.code(Number(unit)), code, `U+${Number(unit).toString(16)}`);
});
