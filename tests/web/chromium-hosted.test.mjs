// The page served by a web host (here one on this machine's loopback
// address) rather than opened from disk: it works the same, and it asks the
// host for nothing but itself.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browsers.mjs';
import { pagePath } from './support/environment.mjs';
import * as Page from './support/page.mjs';
import { kFileNames, referenceDocuments, untouchedSettings } from './support/reference.mjs';
import { documentsOfDownload } from './support/zip.mjs';

const requests = [];
let server = null;
let chromium = null;

before(async () => {
    const page = readFileSync(pagePath);
    server = createServer((request, response) => {
        requests.push(request.url);
        if (request.url === '/Torvane.html') {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(page);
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
