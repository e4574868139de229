// The native core's documents for given settings, from the reference tool
// built with g++ (tests/web/reference_documents.cpp) over the page's own
// request bytes, and the GBK bytes of a text as iconv converts it.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { encodeRequest, readCoreTables, startCore } from '../../../web/src/core-module.js';
import { corePath, referenceTool } from './environment.mjs';

export const kFileNames = ['PanelOrder.plist', 'PanelSetting.plist', 'IntelligenceSetting.plist'];

// The window's settings right after start; a case names what differs.
export const kCatalogueLabels = [
    'WI-FI', '数据', '3G', '4G', 'LTE', '清理后台', '主屏幕', '飞行模式', '定位', '勿扰模式', '手电筒', '锁屏',
    '旋转', '亮度', '自动锁定', '声音', '角标清除', 'VPN', '个人热点', '注销', '重启', '关机', '蓝牙', '图标修复',
];

export function untouchedSettings() {
    return {
        batteryCallout: false,
        singleRow: false,
        showTaskBar: true,
        lockScreen3GTo2G: false,
        timedBackgroundCleanup: false,
        timedSleep: false,
        switchOrder: [...kCatalogueLabels],
        sleepTexts: ['0', '0', '6', '0'],
    };
}

// The core's tables, from the module the page is built with.
let coreTables = null;
export function builtCoreTables() {
    coreTables ??= readCoreTables(startCore(readFileSync(corePath)));
    return coreTables;
}

// A table from each UTF-16 unit to its GBK bytes as iconv gives them, null
// where iconv has none: one iconv run over every BMP character, each on a
// line of its own (-c drops what it cannot convert, leaving the line empty).
let iconvTable = null;
export function iconvGbkTable() {
    if (iconvTable !== null) return iconvTable;
    const units = [];
    for (let unit = 1; unit < 0x10000; ++unit) {
        if (unit !== 0x0a && (unit < 0xd800 || unit > 0xdfff)) units.push(unit);
    }
    const input = Buffer.from(units.map((unit) => String.fromCharCode(unit)).join('\n') + '\n', 'utf8');
    let output;
    try {
        output = execFileSync('iconv', ['-c', '-f', 'UTF-8', '-t', 'GBK'], { input, maxBuffer: 1 << 24 });
    } catch (error) {
        // -c exits 1 when it dropped characters; the output is still whole.
        if (error.status !== 1) throw error;
        output = error.stdout;
    }
    const lines = [];
    let start = 0;
    for (let i = 0; i < output.length; ++i) {
        if (output[i] === 0x0a) {
            lines.push(output.subarray(start, i));
            start = i + 1;
        }
    }
    if (lines.length !== units.length) throw new Error(`iconv gave ${lines.length} lines for ${units.length} characters`);
    iconvTable = new Map(units.map((unit, i) => [unit, lines[i].length > 0 ? Buffer.from(lines[i]) : null]));
    iconvTable.set(0x0a, Buffer.of(0x0a));
    return iconvTable;
}

// A text converted the way the Windows program converts it, with iconv's
// table: one "?" for each UTF-16 unit that GBK lacks, a surrogate included.
export function iconvGbk(text) {
    const table = iconvGbkTable();
    const parts = [];
    for (let i = 0; i < text.length; ++i) parts.push(table.get(text.charCodeAt(i)) ?? Buffer.from('?'));
    return Buffer.concat(parts);
}

function catalogueIndex(label) {
    const index = kCatalogueLabels.indexOf(label);
    if (index < 0) throw new Error(`${label} is no switch of the catalogue`);
    return index;
}

// settings: as untouchedSettings(), texts and labels as JavaScript strings,
// the switches all of the catalogue. Returns, for each, the three documents
// as Buffers in write order.
export function referenceDocuments(settingsList) {
    const { flagNames } = builtCoreTables();
    const lines = settingsList.map((settings) => {
        const request = encodeRequest({
            flags: flagNames.map((name) => {
                if (typeof settings[name] !== 'boolean') throw new Error(`the settings do not say ${name}`);
                return settings[name];
            }),
            switchOrder: settings.switchOrder.map(catalogueIndex),
            sleepTexts: settings.sleepTexts.map(iconvGbk),
        });
        return Buffer.from(request).toString('hex');
    });
    const output = execFileSync(referenceTool, { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 }).toString('latin1');
    const answers = output.split('\n').filter((line) => line !== '');
    if (answers.length !== settingsList.length) throw new Error(`the reference tool answered ${answers.length} of ${settingsList.length} cases`);
    return answers.map((line) => line.split(' ').map((hex) => Buffer.from(hex, 'hex')));
}
