// Debian's Chromium and Firefox ESR, driven by puppeteer-core, each headless
// with a fresh profile and home inside the build tree and no way out to the
// network: a proxy on a closed local port stands between the page and any
// address.
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { stateFolder, subfolder, testRequire } from './environment.mjs';

const puppeteer = testRequire('puppeteer-core');

// Every address through a proxy on a closed local port; with loopback
// allowed, this machine's own addresses are reached directly.
const noNetwork = (loopback) => ['--proxy-server=http://127.0.0.1:9', ...(loopback ? [] : ['--proxy-bypass-list=<-loopback>'])];
const kDownloadTimeoutMs = 10_000;

// extraArgs: more of Chromium's switches, after the ones every test takes;
// watchNetwork: whether puppeteer follows each page's requests (DevTools'
// network domain, which keeps a decoded copy of every response).
export async function launchChromium(name = 'chromium', { loopback = false, extraArgs = [], watchNetwork = true } = {}) {
    const state = stateFolder(name);
    const args = [
        '--headless=new',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        ...noNetwork(loopback),
        ...extraArgs,
    ];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        userDataDir: subfolder(state, 'profile'),
        args,
        env: { ...process.env, HOME: subfolder(state, 'home') },
        networkEnabled: watchNetwork,
    });
    const downloads = subfolder(state, 'downloads');
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });

    // Runs `trigger` and waits for the one download it starts:
    // → { name, bytes }.
    async function captureDownload(trigger) {
        let download = null;
        let settle = null;
        const finished = new Promise((resolve, reject) => {
            settle = { resolve, reject };
        });
        const onBegin = (event) => {
            download ??= event;
        };
        const onProgress = (event) => {
            if (download === null || event.guid !== download.guid) return;
            if (event.state === 'completed') settle.resolve();
            if (event.state === 'canceled') settle.reject(new Error('the download was cancelled'));
        };
        session.on('Browser.downloadWillBegin', onBegin);
        session.on('Browser.downloadProgress', onProgress);
        try {
            await trigger();
            await withTimeout(finished, 'no download completed');
            const path = join(downloads, download.guid);
            const bytes = readFileSync(path);
            rmSync(path);
            return { name: download.suggestedFilename, bytes };
        } finally {
            session.off('Browser.downloadWillBegin', onBegin);
            session.off('Browser.downloadProgress', onProgress);
        }
    }

    return { browser, captureDownload, close: () => browser.close() };
}

export async function launchFirefox(name = 'firefox') {
    const state = stateFolder(name);
    const home = subfolder(state, 'home');
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        userDataDir: subfolder(state, 'profile'),
        env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config') },
        extraPrefsFirefox: {
            'network.proxy.type': 1,
            'network.proxy.http': '127.0.0.1',
            'network.proxy.http_port': 9,
            'network.proxy.ssl': '127.0.0.1',
            'network.proxy.ssl_port': 9,
            'network.proxy.no_proxies_on': '',
            'network.proxy.allow_hijacking_localhost': true,
        },
    });
    const downloads = subfolder(state, 'downloads');
    const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });

    // Firefox names the file as the page asks and writes it through a .part
    // file; the download is over when one file is there and no .part is.
    async function captureDownload(trigger) {
        for (const file of readdirSync(downloads)) rmSync(join(downloads, file));
        await trigger();
        const deadline = Date.now() + kDownloadTimeoutMs;
        for (;;) {
            const files = readdirSync(downloads);
            const finished = files.filter((file) => !file.endsWith('.part'));
            if (finished.length === 1 && files.length === 1) {
                const path = join(downloads, finished[0]);
                await sleep(50);
                return { name: finished[0], bytes: readFileSync(path) };
            }
            if (Date.now() > deadline) throw new Error(`the download did not complete: ${files.join(', ') || 'no file'}`);
            await sleep(25);
        }
    }

    return { browser, context, captureDownload, close: () => browser.close() };
}

async function withTimeout(promise, message) {
    let timer = null;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(message)), kDownloadTimeoutMs);
    });
    try {
        return await Promise.race([promise, timeout]);
    } finally {
        clearTimeout(timer);
    }
}
