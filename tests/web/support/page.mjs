// Driving the page through puppeteer as a person would: by the roles and
// names a screen reader announces, with the mouse, the keyboard and the
// clipboard. Works in Chromium and in Firefox (WebDriver BiDi).
import { pageUrl } from './environment.mjs';

export const kFieldNames = ['睡眠开始（小时）', '睡眠开始（分钟）', '睡眠结束（小时）', '睡眠结束（分钟）'];

// The option controls by role and accessible name, each checked when the
// settings (as reference.mjs's untouchedSettings()) say so.
export const kOptionControls = [
    { role: 'checkbox', name: '电池呼出', checkedIn: (settings) => settings.batteryCallout },
    { role: 'checkbox', name: '显示任务栏', checkedIn: (settings) => settings.showTaskBar },
    { role: 'radio', name: '单行显示', checkedIn: (settings) => settings.singleRow },
    { role: 'radio', name: '多行显示', checkedIn: (settings) => !settings.singleRow },
    { role: 'checkbox', name: '锁屏3G切换2G', checkedIn: (settings) => settings.lockScreen3GTo2G },
    { role: 'checkbox', name: '定时清理后台', checkedIn: (settings) => settings.timedBackgroundCleanup },
    { role: 'checkbox', name: '定时睡眠', checkedIn: (settings) => settings.timedSleep },
];

const aria = (role, name) => `::-p-aria([name="${name}"][role="${role}"])`;

export async function find(page, role, name) {
    const element = await page.$(aria(role, name));
    if (element === null) throw new Error(`no ${role} named ${name}`);
    return element;
}

// Opens the page from disk (in `target`, a browser or a browser context)
// and waits until it says it is ready.
export async function openPage(target) {
    const page = await target.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(message.text());
    });
    await page.goto(pageUrl);
    await page.waitForFunction(() => document.documentElement.dataset.state !== undefined);
    const state = await page.evaluate(() => document.documentElement.dataset.state);
    if (state !== 'ready') throw new Error(`the page did not start: ${await page.$eval('#start-notice', (notice) => notice.textContent)}`);
    page.problems = problems;
    return page;
}

// Loads the page again in its initial state: the tab keeps the state of the
// controls for its session, which goes first.
export async function reload(page) {
    await page.evaluate(() => sessionStorage.clear());
    await reloadKeepingSession(page);
}

export async function reloadKeepingSession(page) {
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
}

// Runs `use` with the page on a phone's screen, `width` by `height` pixels
// with touch (puppeteer opens the page afresh for it, in its initial state),
// then back on the tests' usual screen.
export async function onPhone(page, { width, height = 844 }, use) {
    const ready = () => page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    await page.evaluate(() => sessionStorage.clear());
    await page.setViewport({ width, height, hasTouch: true, isMobile: true });
    await ready();
    try {
        return await use();
    } finally {
        await page.setViewport({ width: 800, height: 600 });
        await ready();
    }
}

export async function click(page, role, name) {
    await (await find(page, role, name)).click();
}

export async function checked(page, role, name) {
    return (await find(page, role, name)).evaluate((element) => element.checked);
}

export async function fieldValue(page, name) {
    return (await find(page, 'textbox', name)).evaluate((element) => element.value);
}

export async function fieldValues(page) {
    const values = [];
    for (const name of kFieldNames) values.push(await fieldValue(page, name));
    return values;
}

// Empties the field with the keyboard and types the text key by key.
export async function typeInto(page, name, text) {
    const field = await find(page, 'textbox', name);
    await field.click({ count: 3 });
    await selectAll(page);
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

export async function selectAll(page) {
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
}

// Run in the page (by any driver): makes the next Ctrl+C put `copied` on the
// clipboard exactly, line breaks and any other character included; remove
// window.copySource afterwards.
export function prepareCopy(copied) {
    const source = document.createElement('textarea');
    source.value = 'x';
    document.body.append(source);
    source.focus();
    source.select();
    document.addEventListener('copy', (event) => {
        event.clipboardData.setData('text/plain', copied);
        event.preventDefault();
    }, { once: true });
    window.copySource = source;
}

// Puts the text on the browser's clipboard through a copy in the page.
export async function copyToClipboard(page, text) {
    await page.evaluate(prepareCopy, text);
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await page.evaluate(() => window.copySource.remove());
}

// Replaces the field's whole text with a paste.
export async function pasteInto(page, name, text) {
    await copyToClipboard(page, text);
    const field = await find(page, 'textbox', name);
    await field.click();
    await selectAll(page);
    await page.keyboard.down('Control');
    await page.keyboard.press('v');
    await page.keyboard.up('Control');
}

export async function statusText(page) {
    return page.evaluate(() => [...document.getElementById('status').children].map((line) => line.textContent).join('\n'));
}

// The three documents as the preview shows them, each as bytes.
export async function previewDocuments(page) {
    const texts = await page.evaluate(() => [...document.querySelectorAll('[data-preview]')].map((view) => [view.dataset.preview, view.textContent]));
    return texts.map(([fileName, text]) => ({ fileName, bytes: Buffer.from(text, 'latin1') }));
}

// Run in the page (by any driver): the switch list's rows as shown, top to
// bottom, and the selected row.
export function shownSwitchRows() {
    const rows = [...document.querySelectorAll('#switch-list [role="option"]')];
    return { labels: rows.map((row) => row.textContent), selected: rows.findIndex((row) => row.getAttribute('aria-selected') === 'true') };
}

export async function switchRows(page) {
    return page.evaluate(shownSwitchRows);
}
