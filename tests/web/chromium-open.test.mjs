// Opening the files a user has, in Chromium: through the file chooser and
// dropped on the page, XML and binary lists and the page's own zip, several
// at once; what the controls, the list, the preview and a later
// 生成配置文件 then hold; the notes in the status, and refusals that say why
// and change nothing. The files are made by the native core and by
// Python's plistlib and zipfile.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import { rootDir } from './support/environment.mjs';
import { binaryPlist, writeFiles, zipOf } from './support/fixtures.mjs';
import * as Page from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { documentsOfDownload } from './support/zip.mjs';

let chromium = null;
let page = null;

before(async () => {
    chromium = await launchChromium('chromium-open');
    page = await Page.openPage(chromium.browser);
});
after(async () => {
    await chromium?.close();
});

// A state in which every control differs from the initial one.
const kEverythingChanged = {
    batteryCallout: true,
    singleRow: true,
    showTaskBar: false,
    lockScreen3GTo2G: true,
    timedBackgroundCleanup: true,
    timedSleep: true,
    switchOrder: [...kCatalogueLabels.slice(12), ...kCatalogueLabels.slice(0, 12)].reverse(),
    sleepTexts: ['22', '30', '7', '5'],
};

// What the controls and the list show, as reference.mjs's settings.
function shownSettings() {
    return page.evaluate(() => {
        const checked = (id) => document.getElementById(id).checked;
        return {
            batteryCallout: checked('battery-callout'),
            singleRow: checked('single-row'),
            showTaskBar: checked('show-task-bar'),
            lockScreen3GTo2G: checked('lock-screen-3g-to-2g'),
            timedBackgroundCleanup: checked('timed-background-cleanup'),
            timedSleep: checked('timed-sleep'),
            switchOrder: [...document.querySelectorAll('#switch-list [role="option"]')].map((row) => row.textContent),
            sleepTexts: [...document.querySelectorAll('.sleep-field input')].map((field) => field.value),
        };
    });
}

const texts = (selector) => page.$eval(selector, (place) => [...place.querySelectorAll('p, li')].map((line) => line.textContent));

// Waits until the open has said how it went: → { status, alert }, each the
// lines (paragraphs and list items) shown.
async function outcome() {
    await page.waitForFunction(() => document.getElementById('open-status').textContent !== '' || document.getElementById('open-alert').textContent !== '');
    return { status: await texts('#open-status'), alert: await texts('#open-alert') };
}

async function choose(files) {
    const paths = writeFiles('open', files);
    const [chooser] = await Promise.all([page.waitForFileChooser(), Page.click(page, 'button', '打开现有配置')]);
    await chooser.accept(paths);
    return outcome();
}

// Drops files on the page as a user drags them from a file manager.
async function drop(files) {
    await page.evaluate((dropped) => {
        const transfer = new DataTransfer();
        for (const { name, base64 } of dropped) {
            const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
            transfer.items.add(new File([bytes], name));
        }
        const target = document.querySelector('.preview');
        for (const type of ['dragenter', 'dragover', 'drop']) {
            target.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
        }
    }, files.map(({ name, bytes }) => ({ name, base64: Buffer.from(bytes).toString('base64') })));
    return outcome();
}

async function generate() {
    return documentsOfDownload(await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
}

function assertDocuments(actual, expected, what) {
    kFileNames.forEach((name, i) => assert.ok(actual[i].equals(expected[i]), `${what}: ${name}\n got: ${actual[i].toString('latin1')}\nwant: ${expected[i].toString('latin1')}`));
}

const documentFiles = (documents, names = kFileNames) => names.map((name) => ({ name, bytes: documents[kFileNames.indexOf(name)] }));

describe('opening files', () => {
    test('the three files through the chooser: the controls, the list, the preview and a later 生成配置文件 show what they hold', async () => {
        await Page.reload(page);
        const [documents] = referenceDocuments([kEverythingChanged]);
        const { status, alert } = await choose(documentFiles(documents));
        assert.deepEqual(alert, []);
        assert.deepEqual(status, [`已读入 ${kFileNames.join('、')}，页面上的设置已按它们改好。`]);
        assert.deepEqual(await shownSettings(), kEverythingChanged);
        assert.equal(await (await Page.find(page, 'textbox', Page.kFieldNames[0])).evaluate((field) => field.disabled), false, '定时睡眠 on enables the fields');
        assertDocuments((await Page.previewDocuments(page)).map((document) => document.bytes), documents, 'preview');
        assertDocuments(await generate(), documents, 'generated');
        assert.deepEqual(page.problems, []);
    });

    test('the zip the page saved, opened again in a fresh page, gives the same zip', async () => {
        await Page.reload(page);
        await Page.click(page, 'option', '蓝牙');
        await Page.click(page, 'button', '上移');
        await Page.click(page, 'checkbox', '定时睡眠');
        await Page.typeInto(page, Page.kFieldNames[1], '45');
        await Page.click(page, 'radio', '单行显示');
        const saved = await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件'));
        const before = await shownSettings();

        await Page.reload(page);
        assert.deepEqual(await shownSettings(), untouchedSettings());
        const { status } = await choose([{ name: 'kBatteryDoctorPro (1).zip', bytes: saved.bytes }]);
        assert.deepEqual(status, [`已读入 ${kFileNames.map((name) => `kBatteryDoctorPro (1).zip 中的 kBatteryDoctorPro/${name}`).join('、')}，页面上的设置已按它们改好。`]);
        assert.deepEqual(await shownSettings(), before);
        const again = await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件'));
        assert.ok(again.bytes.equals(saved.bytes), 'the zip of the opened zip differs from it');
    });

    test('dropped on the page: binary lists under other names and a deflated zip with the files at its top, its other files skipped with a note', async () => {
        await Page.reload(page);
        const [documents] = referenceDocuments([kEverythingChanged]);
        const zip = zipOf([
            { name: 'PanelOrder.plist', bytes: documents[0] },
            { name: 'readme.txt', bytes: Buffer.from('notes') },
            { name: '__MACOSX/._PanelOrder.plist', bytes: Buffer.from('resource fork') },
        ]);
        const { status, alert } = await drop([
            { name: 'settings.zip', bytes: zip },
            { name: 'PanelSetting (2).plist', bytes: binaryPlist(documents[1]) },
            { name: 'copy of intelligence', bytes: binaryPlist(documents[2]) },
        ]);
        assert.deepEqual(alert, []);
        assert.equal(status[0], '已读入 settings.zip 中的 PanelOrder.plist、PanelSetting (2).plist、copy of intelligence，页面上的设置已按它们改好。');
        assert.equal(status.length, 4, status.join('\n'));
        assert.match(status[2], /^settings\.zip：跳过了压缩包中的“readme\.txt”/);
        assert.match(status[3], /^settings\.zip：跳过了压缩包中的“__MACOSX\/\._PanelOrder\.plist”/);
        assert.deepEqual(await shownSettings(), kEverythingChanged);
        assertDocuments(await generate(), documents, 'generated');
    });

    test('several files apply in order: a later file decides what an earlier one did, and what no file decides stays', async () => {
        await Page.reload(page);
        await Page.click(page, 'checkbox', '锁屏3G切换2G');
        const on = { ...untouchedSettings(), batteryCallout: true, singleRow: true };
        const off = { ...untouchedSettings(), showTaskBar: false };
        const [[, panelOn], [, panelOff]] = referenceDocuments([on, off]);
        await choose([{ name: 'PanelSetting.plist', bytes: panelOn }, { name: 'PanelSetting (1).plist', bytes: panelOff }]);
        assert.deepEqual(await shownSettings(), { ...untouchedSettings(), showTaskBar: false, lockScreen3GTo2G: true });
    });

    test('a file edited by hand: what it decides, and the notes in the status', async () => {
        await Page.reload(page);
        const handEdited = readFileSync(join(rootDir, 'tests', 'fuzz', 'corpus', 'SettingsFile', 'hand-edited-intelligence.xml'));
        const { status } = await choose([{ name: 'IntelligenceSetting.plist', bytes: handEdited }]);
        assert.equal(status[1], '读的时候注意到：');
        const notes = status.slice(2);
        assert.ok(notes.length >= 2, notes.join('\n'));
        for (const note of notes) assert.match(note, /^IntelligenceSetting\.plist：/);
        assert.ok(notes.some((note) => note.includes('1.#INF')), notes.join('\n'));
        assert.ok(notes.some((note) => note.includes('Extra')), notes.join('\n'));
        // 81000 seconds is 22:30; the end, no number it can give back, stays.
        assert.deepEqual(await shownSettings(), { ...untouchedSettings(), timedSleep: true, sleepTexts: ['22', '30', '6', '0'] });
    });
});

describe('refusals', () => {
    test('one refused file and nothing changes: the alert names each refused file with its reason', async () => {
        await Page.reload(page);
        await Page.click(page, 'checkbox', '电池呼出');
        const before = await shownSettings();
        const previewBefore = await Page.previewDocuments(page);
        const [documents] = referenceDocuments([kEverythingChanged]);
        const binary = binaryPlist(documents[0]);
        const { status, alert } = await choose([
            { name: 'PanelSetting.plist', bytes: documents[1] },
            { name: 'PanelOrder.plist', bytes: binary.subarray(0, binary.length - 5) },
            { name: 'Torvane.html', bytes: Buffer.from('<!DOCTYPE html><html></html>') },
        ]);
        assert.deepEqual(status, []);
        assert.equal(alert[0], '这次打开的文件一个也没有读入，页面上的设置没有改变：');
        assert.equal(alert.length, 3, alert.join('\n'));
        assert.match(alert[1], /^PanelOrder\.plist：二进制属性列表/);
        assert.match(alert[2], /^Torvane\.html：.+/);
        assert.equal(await page.$eval('#open-alert', (element) => element.getAttribute('role')), 'alert');
        assert.deepEqual(await shownSettings(), before);
        assert.deepEqual(await Page.previewDocuments(page), previewBefore);
    });

    test('zips beyond the limits are refused before anything in them is unpacked', async () => {
        const [documents] = referenceDocuments([untouchedSettings()]);
        const cases = [
            // 10 MB of zeros deflates to some 10 KB.
            { name: 'bomb.zip', bytes: zipOf([{ name: 'kBatteryDoctorPro/PanelOrder.plist', bytes: Buffer.alloc(10 * 1024 * 1024) }]), reason: '解压后超过 64 KB' },
            { name: 'many.zip', bytes: zipOf(Array.from({ length: 300 }, (_, i) => ({ name: `file${i}.txt`, bytes: Buffer.from('x') }))), reason: '超过 256 个' },
            { name: 'other.zip', bytes: zipOf([{ name: 'kBatteryDoctorPro/Panel.plist', bytes: documents[0] }]), reason: '没有 PanelOrder.plist' },
            { name: 'cut.zip', bytes: zipOf(documentFiles(documents)).subarray(0, 300), reason: '不是完好的 zip 压缩包' },
        ];
        for (const { name, bytes, reason } of cases) {
            await Page.reload(page);
            const { status, alert } = await choose([{ name, bytes }]);
            assert.deepEqual(status, [], name);
            assert.ok(alert[1]?.startsWith(`${name}：`) && alert[1].includes(reason), `${name}: ${alert.join('\n')}`);
            assert.deepEqual(await shownSettings(), untouchedSettings(), name);
        }
    });

    test('at 320 pixels wide a refusal of a file with a long name pushes nothing sideways', async () => {
        await Page.reload(page);
        await page.setViewport({ width: 320, height: 640 });
        try {
            const name = `${'PanelOrderWithAVeryLongNameThatHasNoSpaces'.repeat(4)}.plist`;
            const { alert } = await choose([{ name, bytes: Buffer.from('not a plist at all') }]);
            assert.ok(alert[1].startsWith(name));
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320), 'the page is wider than the screen');
        } finally {
            await page.setViewport({ width: 800, height: 600 });
        }
    });
});
