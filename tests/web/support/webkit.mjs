// WebKitGTK, the engine of Safari, through its WebDriver (WebKitWebDriver)
// and the tests' own WebDriver client (webdriver.mjs): MiniBrowser on a
// virtual X display of its own, with a home, a configuration and a download
// folder inside the build tree, and a proxy on a closed local port between
// the page and any address.
import { execFileSync, spawn } from 'node:child_process';
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { rootDir, stateFolder, subfolder } from './environment.mjs';
import { newSession } from './webdriver.mjs';

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kStartTimeoutMs = 20_000;
const kDownloadTimeoutMs = 10_000;

// A free TCP port on the loopback interface.
function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// The project's virtual display (scripts/virtual-display.sh), with its
// graphics cache in the home it is given. → { display, stop }
function startDisplay(home) {
    const folder = subfolder(home, 'display');
    const display = execFileSync(join(rootDir, 'scripts', 'virtual-display.sh'), [folder], {
        env: { ...process.env, HOME: home, XDG_CACHE_HOME: join(home, '.cache') },
        stdio: ['ignore', 'pipe', 'inherit'],
    }).toString().trim();
    const pid = Number(readFileSync(join(folder, 'xvfb.pid'), 'utf8'));
    return { display, stop: () => process.kill(pid) };
}

async function waitForDriver(port) {
    const deadline = Date.now() + kStartTimeoutMs;
    for (;;) {
        try {
            const response = await fetch(`http://127.0.0.1:${port}/status`);
            if (response.ok) return;
        } catch {
            // not listening yet
        }
        if (Date.now() > deadline) throw new Error('WebKitWebDriver did not start');
        await sleep(100);
    }
}

export async function launchWebKit(name = 'webkit') {
    const state = stateFolder(name);
    const home = subfolder(state, 'home');
    const config = subfolder(home, '.config');
    const downloads = subfolder(state, 'downloads');
    // WebKitGTK saves downloads in the desktop's download folder.
    writeFileSync(join(config, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);

    const { display, stop: stopDisplay } = startDisplay(home);
    const port = await freePort();
    const environment = {
        ...process.env,
        DISPLAY: display,
        HOME: home,
        XDG_CONFIG_HOME: config,
        XDG_CACHE_HOME: subfolder(home, '.cache'),
        XDG_DATA_HOME: subfolder(home, '.local/share'),
        XDG_RUNTIME_DIR: subfolder(state, 'runtime'),
        http_proxy: 'http://127.0.0.1:9',
        https_proxy: 'http://127.0.0.1:9',
        no_proxy: 'localhost,127.0.0.1,::1',
    };
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: environment, stdio: 'ignore' });
    const stop = () => {
        driver.kill();
        stopDisplay();
    };
    try {
        await waitForDriver(port);
        const session = await newSession(`http://127.0.0.1:${port}`, {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
        });

        // Runs `trigger` and waits for the one file it downloads.
        async function captureDownload(trigger) {
            for (const file of readdirSync(downloads)) rmSync(join(downloads, file), { recursive: true });
            await trigger();
            const deadline = Date.now() + kDownloadTimeoutMs;
            let previous = null;
            for (;;) {
                const files = readdirSync(downloads).filter((file) => !file.startsWith('.'));
                // Done once one file is there, under its final name, and stays the same size.
                if (files.length === 1 && !files[0].endsWith('.wkdownload')) {
                    const bytes = readFileSync(join(downloads, files[0]));
                    if (previous !== null && previous.equals(bytes)) return { name: files[0], bytes };
                    previous = bytes;
                }
                if (Date.now() > deadline) throw new Error(`the download did not complete: ${files.join(', ') || 'no file'}`);
                await sleep(100);
            }
        }

        return {
            session,
            captureDownload,
            async close() {
                await session.close().catch(() => {});
                stop();
            },
        };
    } catch (error) {
        stop();
        throw error;
    }
}
