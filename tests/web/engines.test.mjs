// The page in each engine a user may open it in, Chromium, Firefox ESR
// (Gecko) and WebKitGTK (the engine of Safari), through one small adapter
// per engine (support/engines.mjs): the window's starting state, changes in
// every group (moves by button and by drag, the sleep fields' warnings)
// whose files must be the native core's, files opened into the controls, and
// the GBK table the page builds from the engine's decoder beside iconv's.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { kEngines } from './support/engines.mjs';
import { binaryPlist, writeFiles, zipOf } from './support/fixtures.mjs';
import { compareWithIconv, encoderTableScript, kCodePage936 } from './support/gbk-tables.mjs';
import { kFieldNames, kOptionControls, shownSwitchRows } from './support/page.mjs';
import { kCatalogueLabels, kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { projectVersion } from './support/window-texts.mjs';
import { documentsOfDownload } from './support/zip.mjs';

// Each case acts on a freshly opened page as a user would (steps name an
// adapter's call and its arguments) and names the settings the window would
// then hold.
const kChanges = [
    {
        name: 'a switch moved up, 单行显示, 定时睡眠 with a typed, a pasted and a stepped field',
        steps: [
            ['click', 'option', '飞行模式'],
            ['click', 'button', '上移'],
            ['click', 'radio', '单行显示'],
            ['click', 'checkbox', '定时睡眠'],
            ['type', '睡眠开始（小时）', '2a3'],
            ['paste', '睡眠结束（小时）', '７\r\n8'],
            ['click', 'button', '睡眠结束（分钟）减一'],
        ],
        settings: {
            singleRow: true,
            timedSleep: true,
            switchOrder: [...kCatalogueLabels.slice(0, 6), '飞行模式', '主屏幕', ...kCatalogueLabels.slice(8)],
            sleepTexts: ['23', '0', '７', '59'],
        },
    },
    {
        name: 'a switch moved down, 电池呼出, 定时清理后台, 定时睡眠 with a typed, a stepped and a pasted field',
        steps: [
            ['click', 'option', '勿扰模式'],
            ['click', 'button', '下移'],
            ['click', 'checkbox', '电池呼出'],
            ['click', 'checkbox', '定时清理后台'],
            ['click', 'checkbox', '定时睡眠'],
            ['type', '睡眠开始（分钟）', '4x5。'],
            ['click', 'button', '睡眠结束（小时）减一'],
            ['paste', '睡眠结束（分钟）', '３\r\n8'],
        ],
        settings: {
            batteryCallout: true,
            timedBackgroundCleanup: true,
            timedSleep: true,
            switchOrder: [...kCatalogueLabels.slice(0, 9), '手电筒', '勿扰模式', ...kCatalogueLabels.slice(11)],
            sleepTexts: ['0', '45', '5', '３'],
        },
    },
    {
        name: 'a switch dragged with the mouse, two sent to the ends, sleep times the app cannot read',
        steps: [
            ['drag', '定位', '3G'],
            ['click', 'option', '蓝牙'],
            ['click', 'button', '置顶'],
            ['click', 'option', '数据'],
            ['click', 'button', '置底'],
            ['click', 'checkbox', '定时睡眠'],
            ['type', '睡眠开始（小时）', '24'],
            ['paste', '睡眠结束（小时）', '1e400'],
        ],
        settings: {
            timedSleep: true,
            switchOrder: ['蓝牙', 'WI-FI', '定位', ...kCatalogueLabels.slice(2, 8), ...kCatalogueLabels.slice(9, 22), '图标修复', '数据'],
            sleepTexts: ['24', '0', '1e400', '0'],
        },
        // The core's warnings beside the fields; the files are written all the same.
        warnings: ['sleep-begin-hours-warning', 'sleep-end-hours-warning', 'sleep-end-unreadable'],
    },
];

async function generatedFiles(engine) {
    return documentsOfDownload(await engine.captureDownload(() => engine.click('button', '生成配置文件')));
}

function assertDocuments(actual, expected) {
    kFileNames.forEach((name, i) => assert.ok(actual[i].equals(expected[i]), `${name}: ${actual[i].toString('latin1')}`));
}

// What the page shows of the window's state.
async function shownState(engine) {
    const checked = {};
    for (const { role, name } of kOptionControls) checked[name] = await engine.property(role, name, 'checked');
    const fields = [];
    for (const name of kFieldNames) fields.push([await engine.property('textbox', name, 'value'), await engine.property('textbox', name, 'disabled')]);
    return {
        title: await engine.title(),
        rows: await engine.evaluate(shownSwitchRows),
        checked,
        fields,
        focused: await engine.evaluate(() => document.activeElement.tagName),
    };
}

for (const { name, launch } of kEngines) {
    describe(name, () => {
        let engine = null;
        before(async () => {
            engine = await launch();
        });
        after(async () => {
            await engine?.close();
        });

        test('opens in the window\'s starting state and generates its files', async () => {
            await engine.open();
            const untouched = untouchedSettings();
            assert.deepEqual(await shownState(engine), {
                title: `生成配置文件 - Torvane ${projectVersion()} by Quorvash`,
                rows: { labels: kCatalogueLabels, selected: -1 },
                checked: Object.fromEntries(kOptionControls.map((control) => [control.name, control.checkedIn(untouched)])),
                fields: untouched.sleepTexts.map((text) => [text, true]),
                focused: 'BODY',
            });
            const [expected] = referenceDocuments([untouched]);
            assertDocuments(await generatedFiles(engine), expected);
            assert.deepEqual(await engine.problems(), []);
        });

        for (const change of kChanges) {
            test(`${change.name}: the native core's files`, async () => {
                await engine.open();
                for (const [call, ...args] of change.steps) await engine[call](...args);
                const warnings = await engine.evaluate(() => [...document.querySelectorAll('.field-warning')].filter((warning) => !warning.hidden).map((warning) => warning.id));
                assert.deepEqual(warnings, change.warnings ?? []);
                const [expected] = referenceDocuments([{ ...untouchedSettings(), ...change.settings }]);
                assertDocuments(await generatedFiles(engine), expected);
                assert.deepEqual(await engine.problems(), []);
            });
        }

        test('opens a zip of the folder and a binary list, shows what they hold, and generates the same files', async () => {
            await engine.open();
            const settings = {
                ...untouchedSettings(),
                batteryCallout: true,
                showTaskBar: false,
                singleRow: true,
                timedSleep: true,
                switchOrder: [...kCatalogueLabels].reverse(),
                sleepTexts: ['22', '30', '6', '45'],
            };
            const [documents] = referenceDocuments([settings]);
            const paths = writeFiles(`open-${name}`, [
                { name: 'kBatteryDoctorPro.zip', bytes: zipOf(['PanelOrder.plist', 'PanelSetting.plist'].map((file, i) => ({ name: `kBatteryDoctorPro/${file}`, bytes: documents[i] }))) },
                { name: 'IntelligenceSetting (1).plist', bytes: binaryPlist(documents[2]) },
            ]);
            await engine.chooseFiles(paths);
            const deadline = Date.now() + 10_000;
            while ((await engine.evaluate(() => document.getElementById('open-status').textContent)) === '') {
                assert.equal(await engine.evaluate(() => document.getElementById('open-alert').textContent), '');
                assert.ok(Date.now() < deadline, 'the files were not opened');
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            const shown = await shownState(engine);
            assert.deepEqual(shown.rows, { labels: settings.switchOrder, selected: -1 });
            assert.deepEqual(shown.fields.map(([text]) => text), settings.sleepTexts);
            for (const { name: control, checkedIn } of kOptionControls) assert.equal(shown.checked[control], checkedIn(settings), control);
            assertDocuments(await generatedFiles(engine), documents);
            assert.deepEqual(await engine.problems(), []);
        });

        test('its GBK table, as the page builds it, differs from iconv\'s only where the documents do not look', async (t) => {
            const table = compareWithIconv(await engine.evaluateOnBlank(encoderTableScript()));
            for (const line of table.lines) t.diagnostic(line);
            assert.deepEqual(table.harmful, []);
            for (const [unit, code] of Object.entries(kCodePage936)) assert.equal(table.code(Number(unit)), code, `U+${Number(unit).toString(16)}`);
        });
    });
}
