// The web page's figures in one headless Chromium run, printed in the form
// of the start-up lines of bench-windows.sh (what, both figures, ratio):
//   - the page ready (module instantiated, controls wired, preview drawn)
//     against the floor page (the same markup and style, no module, a
//     script that only says it is ready), each loaded from disk in turn;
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

function printPair(what, unit, ours, reference, theirs) {
    const figure = (value) => value.toFixed(1).padStart(8);
    console.log(`${what.padEnd(36)} ${'Torvane.html'.padEnd(12)} ${figure(ours)} ${unit.padEnd(3)} ${reference.padEnd(18)} ${figure(theirs)} ${unit.padEnd(3)} ratio ${(ours / theirs).toFixed(2).padStart(5)}`);
}

const chromium = await launchChromium('bench');
try {
    const session = await chromium.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'deny' });

    // Milliseconds from the start of the navigation to the page's ready mark,
    // each load in a fresh tab.
    async function readyTime(url) {
        const tab = await chromium.browser.newPage();
        await tab.goto(url);
        await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
        const time = await tab.evaluate(() => performance.getEntriesByName('torvane-ready')[0].startTime);
        await tab.close();
        return time;
    }
    const pageUrl = pathToFileURL(pagePath).href;
    const floorUrl = pathToFileURL(floorPath).href;
    await readyTime(pageUrl); // warm, unmeasured
    await readyTime(floorUrl);
    const pageTimes = [];
    const floorTimes = [];
    for (let i = 0; i < loads; ++i) {
        pageTimes.push(await readyTime(pageUrl));
        floorTimes.push(await readyTime(floorUrl));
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
    console.log(`In ${version}, headless; the page and its floor loaded from disk in turn`);
    printPair(`page ready (median of ${loads})`, 'ms', median(pageTimes), 'floor page', median(floorTimes));
    printPair(`click to zip (median of ${clicks})`, 'ms', median(clickTimes), 'aim', 5);
    printPair('size of the page', 'KB', statSync(pagePath).size / 1000, 'aim', 300);
} finally {
    await chromium.close();
}
