// The web page's figures in one headless Chromium run, printed in the form
// of the start-up lines of bench-windows.sh (what, both figures, ratio):
//   - the page ready against the floor page (the same markup and style, no
//     module, a script that only says it is ready), each loaded from disk
//     in turn, each load in a fresh tab of a browser whose caches of
//     compiled code are off, so that every load compiles its script and its
//     module as a first visit does; with the milliseconds the page takes
//     beyond the floor;
//   - a click on 生成配置文件 until the zip is in memory (handed to the
//     browser as a download), against the aim of 5 ms;
//   - the size of Torvane.html against the aim of 300 KB.
// Figures, not a test.
//
//   node measure.mjs TORVANE.html FLOOR.html [LOADS] [CLICKS]
import { statSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

import { launchChromium } from '../../tests/web/support/browsers.mjs';

const [pagePath, floorPath, loadsArgument = '30', clicksArgument = '200'] = process.argv.slice(2);
if (floorPath === undefined) {
    console.error('usage: node measure.mjs TORVANE.html FLOOR.html [LOADS] [CLICKS]');
    process.exit(2);
}
const loads = Number(loadsArgument);
const clicks = Number(clicksArgument);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The differences of paired loads, page minus floor: their quartiles.
function spread(pageTimes, floorTimes) {
    const differences = pageTimes.map((time, index) => time - floorTimes[index]).sort((a, b) => a - b);
    const at = (fraction) => differences[Math.round(fraction * (differences.length - 1))].toFixed(1);
    return `${at(0.25)} to ${at(0.75)} ms (quartiles)`;
}

function printPair(what, unit, ours, reference, theirs) {
    const figure = (value) => value.toFixed(1).padStart(8);
    console.log(`${what.padEnd(36)} ${'Torvane.html'.padEnd(12)} ${figure(ours)} ${unit.padEnd(3)} ${reference.padEnd(18)} ${figure(theirs)} ${unit.padEnd(3)} ratio ${(ours / theirs).toFixed(2).padStart(5)}`);
}

// V8's caches of compiled scripts and WebAssembly modules within the
// renderer, and Chromium's code cache on disk, all off; and the omnibox's
// popup, a page of the browser's own that each new tab loads in a renderer
// of its own, whose scripts would take the machine's cores from the load
// being measured.
const kBrowserArgs = [
    '--js-flags=--no-compilation-cache --no-wasm-native-module-cache-enabled',
    '--disable-features=IsolatedCodeCache,WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup',
];

// The page is ready at the later of two marks it sets: its controls wired
// with the preview showing what they hold (torvane-controls-ready), and its
// module instantiated, able to make the documents (torvane-core-ready);
// never before its own torvane-ready. The floor, which has no module, only
// sets torvane-ready.
const kPageMarks = ['torvane-ready', 'torvane-controls-ready', 'torvane-core-ready'];
const kFloorMarks = ['torvane-ready'];

// Nor does DevTools follow the pages' requests, as it does for puppeteer by
// default: it decodes each response a second time for itself, on the
// page's thread, before the page is parsed, which no user's browser does.
const chromium = await launchChromium('bench', { extraArgs: kBrowserArgs, watchNetwork: false });
try {
    const session = await chromium.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'deny' });

    // Milliseconds from the start of the navigation to the latest of the
    // marks, each load in a fresh tab; a mark missing is an error.
    async function readyTime(url, marks) {
        const tab = await chromium.browser.newPage();
        await tab.goto(url);
        await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
        const times = await tab.evaluate((names) => names.map((name) => performance.getEntriesByName(name)[0]?.startTime ?? null), marks);
        await tab.close();
        const missing = marks.filter((_, index) => times[index] === null);
        if (missing.length > 0) throw new Error(`${url} set no ${missing.join(', ')}`);
        return Math.max(...times);
    }
    const pageUrl = pathToFileURL(pagePath).href;
    const floorUrl = pathToFileURL(floorPath).href;
    await readyTime(pageUrl, kPageMarks); // warm, unmeasured
    await readyTime(floorUrl, kFloorMarks);
    const pageTimes = [];
    const floorTimes = [];
    for (let i = 0; i < loads; ++i) {
        pageTimes.push(await readyTime(pageUrl, kPageMarks));
        floorTimes.push(await readyTime(floorUrl, kFloorMarks));
    }

    // The click: from dispatching it to the zip's hand-over as a blob.
    const tab = await chromium.browser.newPage();
    await tab.evaluateOnNewDocument(() => {
        const handOver = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            window.zipReadyAt = performance.now();
            return handOver(blob);
        };
    });
    await tab.goto(pageUrl);
    await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    const clickTimes = await tab.evaluate(async (count) => {
        const button = document.getElementById('generate');
        const times = [];
        for (let i = 0; i < count; ++i) {
            window.zipReadyAt = null;
            const start = performance.now();
            button.click();
            while (window.zipReadyAt === null) await new Promise((resolve) => setTimeout(resolve));
            times.push(window.zipReadyAt - start);
        }
        return times;
    }, clicks);
    await tab.close();

    const version = await chromium.browser.version();
    console.log(`In ${version}, headless, code caches off; the page and its floor loaded from disk in turn`);
    const [pageReady, floorReady] = [median(pageTimes), median(floorTimes)];
    printPair(`page ready (median of ${loads})`, 'ms', pageReady, 'floor page', floorReady);
    console.log(`${''.padEnd(36)} ${(pageReady - floorReady).toFixed(1)} ms beyond the floor; of each page load and the floor load after it: ${spread(pageTimes, floorTimes)}`);
    printPair(`click to zip (median of ${clicks})`, 'ms', median(clickTimes), 'aim', 5);
    printPair('size of the page', 'KB', statSync(pagePath).size / 1000, 'aim', 300);
} finally {
    await chromium.close();
}
