// Takes a picture of the page in headless Chromium:
//
//   node screenshot.mjs OUTPUT.png [--width PIXELS] [--phone] [--forced-colors] [--dark]
//                       [--select LABEL] [--open FILE]... [--generate]
//
// --phone shows it as a phone does (touch, a coarse pointer) and takes one
// screen of 844 pixels, from 生成配置文件 down when it was pressed,
// --forced-colors as forced colours (Windows high contrast) do, --dark in a
// dark colour scheme; --select selects a switch in the list, which then has
// the keyboard focus; --open opens the files through 打开现有配置 first;
// --generate presses 生成配置文件 last (the download itself is refused), so
// that the confirmation shows. Otherwise the whole page is taken, top to
// bottom, in a window as tall as the page.
import { parseArgs } from 'node:util';

import { launchChromium } from '../support/browsers.mjs';
import { openPage } from '../support/page.mjs';

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: {
        width: { type: 'string', default: '1280' },
        phone: { type: 'boolean', default: false },
        generate: { type: 'boolean', default: false },
        'forced-colors': { type: 'boolean', default: false },
        dark: { type: 'boolean', default: false },
        select: { type: 'string' },
        open: { type: 'string', multiple: true, default: [] },
    },
});
if (positionals.length !== 1) {
    console.error('usage: node screenshot.mjs OUTPUT.png [--width PIXELS] [--phone] [--forced-colors] [--dark] [--select LABEL] [--open FILE]... [--generate]');
    process.exit(2);
}

const chromium = await launchChromium('screenshot');
try {
    const page = await openPage(chromium.browser);
    const screen = { width: Number(options.width), isMobile: options.phone, hasTouch: options.phone };
    // A phone's screen opens the page afresh.
    await page.setViewport({ ...screen, height: options.phone ? 844 : 800 });
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    const features = [];
    if (options['forced-colors']) features.push({ name: 'forced-colors', value: 'active' });
    if (options.dark) features.push({ name: 'prefers-color-scheme', value: 'dark' });
    // Straight through the DevTools protocol: puppeteer's own call does not
    // know forced-colors.
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features });
    if (options.open.length > 0) {
        const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-files')]);
        await chooser.accept(options.open);
        await page.waitForFunction(() => document.getElementById('open-status').textContent !== '' || document.getElementById('open-alert').textContent !== '');
    }
    if (options.select !== undefined) {
        await (await page.$(`::-p-aria([name="${options.select}"][role="option"])`)).click();
    }
    if (options.generate) {
        await (await page.browser().target().createCDPSession()).send('Browser.setDownloadBehavior', { behavior: 'deny' });
        await page.click('#generate');
        await page.waitForFunction(() => !document.getElementById('confirmation').hidden);
        await page.evaluate((phone) => {
            if (phone) document.getElementById('generate').scrollIntoView({ block: 'start' });
            else window.scrollTo(0, 0);
        }, options.phone);
    }
    await page.evaluate(() => document.fonts.ready);
    if (!options.phone) {
        const height = await page.evaluate(() => document.documentElement.scrollHeight);
        await page.setViewport({ ...screen, height });
    }
    await page.screenshot({ path: positionals[0] });
} finally {
    await chromium.close();
}
