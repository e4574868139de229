// The page served by a web host (here one on this machine's loopback
// address) rather than opened from disk: it works the same, and it asks the
// host for nothing but itself. Served with its policy as a browser that does
// not know 'wasm-unsafe-eval' (Safari before 16) reads it, it still works,
// opening files too; with no leave to compile WebAssembly at all, it says so.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import { pagePath } from './support/environment.mjs';
import { binaryPlist, writeFiles } from './support/fixtures.mjs';
import * as Page from './support/page.mjs';
import { kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { documentsOfDownload } from './support/zip.mjs';

const requests = [];
let server = null;
let chromium = null;

// The page, and the page with keywords taken out of its policy.
function servedPages() {
    const page = readFileSync(pagePath, 'utf8');
    const without = (...keywords) => {
        const policy = page.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
        assert.ok(keywords.every((keyword) => policy.includes(` ${keyword}`)), policy);
        return page.replace(policy, keywords.reduce((text, keyword) => text.replace(` ${keyword}`, ''), policy));
    };
    return new Map([
        ['/Torvane.html', page],
        ['/old-safari.html', without("'wasm-unsafe-eval'")],
        ['/no-webassembly.html', without("'wasm-unsafe-eval'", "'unsafe-eval'")],
    ]);
}

before(async () => {
    const pages = servedPages();
    server = createServer((request, response) => {
        requests.push(request.url);
        if (pages.has(request.url)) {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(pages.get(request.url));
        } else {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    chromium = await launchChromium('chromium-hosted', { loopback: true });
});
after(async () => {
    await chromium?.close();
    server?.close();
});

test('served over HTTP the page works and asks for nothing but itself', async () => {
    const { port } = server.address();
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(message.text());
    });
    await page.goto(`http://127.0.0.1:${port}/Torvane.html`);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');

    const files = await documentsOfDownload(await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
    const [expected] = referenceDocuments([untouchedSettings()]);
    kFileNames.forEach((name, i) => assert.ok(files[i].equals(expected[i]), name));
    assert.deepEqual(requests, ['/Torvane.html']);
    assert.deepEqual(problems, []);
});

// A page of the host, opened in a fresh tab: → the tab and the problems it
// reports.
async function openServed(path) {
    const { port } = server.address();
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(message.text());
    });
    await page.goto(`http://127.0.0.1:${port}${path}`);
    await page.waitForFunction(() => document.documentElement.dataset.state !== undefined);
    return { page, problems };
}

test('under the policy as Safari before 16 reads it, the page generates and opens files', async () => {
    const { page, problems } = await openServed('/old-safari.html');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'ready');
    const settings = { ...untouchedSettings(), timedSleep: true, sleepTexts: ['23', '15', '6', '0'] };
    const [expected] = referenceDocuments([settings]);
    const [chooser] = await Promise.all([page.waitForFileChooser(), Page.click(page, 'button', '打开现有配置')]);
    await chooser.accept(writeFiles('hosted', [{ name: 'IntelligenceSetting.plist', bytes: binaryPlist(expected[2]) }]));
    await page.waitForFunction(() => document.getElementById('open-status').textContent !== '');
    const files = await documentsOfDownload(await chromium.captureDownload(() => Page.click(page, 'button', '生成配置文件')));
    kFileNames.forEach((name, i) => assert.ok(files[i].equals(expected[i]), name));
    assert.deepEqual(problems, []);
    await page.close();
});

test('with no leave to compile WebAssembly, the notice at the top says so in Chinese and the controls stay disabled', async () => {
    const { page } = await openServed('/no-webassembly.html');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'failed');
    assert.match(await page.$eval('#start-notice', (notice) => notice.checkVisibility() && notice.textContent), /^这个浏览器不让本页面运行它的生成器（WebAssembly），所以不能生成配置文件。/);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('controls').disabled, document.getElementById('open-files').disabled]), [true, true]);
    await page.close();
});
