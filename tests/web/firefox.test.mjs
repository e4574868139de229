// The page in Firefox ESR (Gecko), driven by puppeteer over WebDriver BiDi:
// the initial state, one change in each group, the files' bytes, and the
// GBK table the page builds from Gecko's decoder.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchFirefox } from './support/browsers.mjs';
import { compareWithIconv, encoderTableScript, kCodePage936 } from './support/gbk-tables.mjs';
import * as Page from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { projectVersion } from './support/window-texts.mjs';
import { documentsOfDownload } from './support/zip.mjs';

let firefox = null;
let page = null;

before(async () => {
    firefox = await launchFirefox();
    page = await Page.openPage(firefox.context);
});
after(async () => {
    await firefox?.close();
});

async function generatedFiles() {
    return documentsOfDownload(await firefox.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
}

test('opens in the window\'s initial state', async () => {
    assert.equal(await page.title(), `Torvane${projectVersion()}byQuorvash`);
    assert.deepEqual(await Page.switchRows(page), { labels: kCatalogueLabels, selected: -1 });
    for (const [name, on] of [['电池呼出', false], ['显示任务栏', true], ['锁屏3G切换2G', false], ['定时清理后台', false], ['定时睡眠', false]]) {
        assert.equal(await Page.checked(page, 'checkbox', name), on, name);
    }
    assert.equal(await Page.checked(page, 'radio', '多行显示'), true);
    assert.deepEqual(await Page.fieldValues(page), ['0', '0', '6', '0']);
    assert.equal(await (await Page.find(page, 'textbox', '睡眠开始（小时）')).evaluate((field) => field.disabled), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'show-task-bar');
    const [expected] = referenceDocuments([untouchedSettings()]);
    (await generatedFiles()).forEach((bytes, i) => assert.ok(bytes.equals(expected[i]), kFileNames[i]));
});

test('one change in each group gives the native core\'s files', async () => {
    await Page.reload(page);
    await Page.click(page, 'option', '飞行模式');
    await Page.click(page, 'button', '上移');
    await Page.click(page, 'radio', '单行显示');
    await Page.click(page, 'checkbox', '定时睡眠');
    await Page.typeInto(page, '睡眠开始（小时）', '2a3');
    await Page.pasteInto(page, '睡眠结束（小时）', '７\r\n8');
    await Page.click(page, 'button', '睡眠结束（分钟）减一');
    const [expected] = referenceDocuments([{
        ...untouchedSettings(),
        singleRow: true,
        timedSleep: true,
        switchOrder: [...kCatalogueLabels.slice(0, 6), '飞行模式', '主屏幕', ...kCatalogueLabels.slice(8)],
        sleepTexts: ['23', '0', '７', '59'],
    }]);
    (await generatedFiles()).forEach((bytes, i) => assert.ok(bytes.equals(expected[i]), `${kFileNames[i]}: ${bytes.toString('latin1')}`));
    assert.deepEqual(page.problems, []);
});

test('Gecko\'s GBK table, as the page builds it, differs from iconv\'s only where the documents do not look', async (t) => {
    const blank = await firefox.context.newPage();
    await blank.goto('about:blank');
    const table = compareWithIconv(await blank.evaluate(`(() => { ${encoderTableScript()} })()`));
    await blank.close();
    for (const line of table.lines) t.diagnostic(line);
    assert.deepEqual(table.harmful, []);
    for (const [unit, code] of Object.entries(kCodePage936)) assert.equal(table.code(Number(unit)), code, `U+${Number(unit).toString(16)}`);
});
