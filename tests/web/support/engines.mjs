// The three browser engines a user may open the page in, each behind one
// small adapter, so that one set of cases runs on every engine:
//
//   open()                   opens the page from disk, once it says it is ready
//   title()
//   click(role, name)        by role and accessible name, as a screen reader finds it
//   property(role, name, p)  the element's property p (checked, value, disabled)
//   type(name, text)         empties a field with the keyboard and types the text
//   paste(name, text)        replaces a field's text with a paste from the clipboard
//   drag(from, to)           drags the switch list's row `from` with the mouse onto the row `to`
//   evaluate(fn, ...args)    runs fn in the page
//   evaluateOnBlank(body)    runs a function body in an empty page
//   captureDownload(trigger) runs trigger and waits for its download: { name, bytes }
//   chooseFiles(paths)       chooses files in the page's file input, as its file chooser does
//   problems()               the errors the page reported since it opened
//   close()
//
// Chromium and Firefox ESR are driven by puppeteer (the DevTools protocol
// and WebDriver BiDi), WebKitGTK by its WebDriver (the classic protocol).
import { launchChromium, launchFirefox } from './browsers.mjs';
import * as Page from './page.mjs';
import { launchWebKit } from './webkit.mjs';
import { Key } from './webdriver.mjs';
import { pageUrl } from './environment.mjs';

// A browser (or browser context) that puppeteer drives.
function puppeteerAdapter(launched, target) {
    let page = null;
    return {
        async open() {
            await page?.close();
            page = await Page.openPage(target);
        },
        title: () => page.title(),
        click: (role, name) => Page.click(page, role, name),
        property: async (role, name, property) => (await Page.find(page, role, name)).evaluate((element, p) => element[p], property),
        type: (name, text) => Page.typeInto(page, name, text),
        paste: (name, text) => Page.pasteInto(page, name, text),
        async drag(from, to) {
            // The mouse only reaches what is on the screen.
            await (await Page.find(page, 'option', from)).evaluate((row) => row.scrollIntoView({ block: 'center' }));
            const middle = async (label) => {
                const box = await (await Page.find(page, 'option', label)).boundingBox();
                return [box.x + box.width / 2, box.y + box.height / 2];
            };
            const [start, end] = [await middle(from), await middle(to)];
            await page.mouse.move(...start);
            await page.mouse.down();
            await page.mouse.move(...end, { steps: 10 });
            await page.mouse.up();
        },
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        async evaluateOnBlank(body) {
            const blank = await target.newPage();
            try {
                await blank.goto('about:blank');
                return await blank.evaluate(`(() => { ${body} })()`);
            } finally {
                await blank.close();
            }
        },
        captureDownload: (trigger) => launched.captureDownload(trigger),
        chooseFiles: async (paths) => (await page.$('input[type="file"]')).uploadFile(...paths),
        problems: () => page.problems,
        close: () => launched.close(),
    };
}

// The CSS of the elements that may have each role; the browser's own
// accessibility then says which of them has the role and the name.
const kRoleSelectors = {
    button: 'button',
    checkbox: 'input[type="checkbox"]',
    radio: 'input[type="radio"]',
    textbox: 'input[type="text"]',
    option: '[role="option"]',
};

// WebKitGTK through WebKitWebDriver. The page's errors are those it reports
// after it has started (a failed start shows as its state).
function webDriverAdapter(launched) {
    const { session } = launched;

    async function find(role, name) {
        const selector = kRoleSelectors[role];
        if (selector === undefined) throw new Error(`no selector for the role ${role}`);
        for (const element of await session.findAll(selector)) {
            if ((await element.name()) === name && (await element.role()) === role) return element;
        }
        throw new Error(`no ${role} named ${name}`);
    }

    async function replaceText(name, keys) {
        await (await find('textbox', name)).click();
        await session.keys(['a'], [Key.Control]);
        await session.keys(keys);
    }

    return {
        async open() {
            // The same tab each time: the state it kept for its session goes.
            await session.execute(() => {
                try {
                    sessionStorage.clear();
                } catch {
                    // No storage on the blank page before the first open.
                }
            });
            await session.url(pageUrl);
            const deadline = Date.now() + 10_000;
            let state;
            while ((state = await session.execute(() => document.documentElement.dataset.state ?? null)) === null) {
                if (Date.now() > deadline) throw new Error('the page did not say it is ready');
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            if (state !== 'ready') throw new Error(`the page did not start: ${state}`);
            await session.execute(() => {
                window.reportedProblems = [];
                window.addEventListener('error', (event) => window.reportedProblems.push(event.message));
                window.addEventListener('unhandledrejection', (event) => window.reportedProblems.push(String(event.reason)));
            });
        },
        title: () => session.title(),
        click: async (role, name) => (await find(role, name)).click(),
        property: async (role, name, property) => (await find(role, name)).property(property),
        type: (name, text) => replaceText(name, [Key.Backspace, ...text]),
        drag: async (from, to) => session.drag(await find('option', from), await find('option', to)),
        async paste(name, text) {
            await session.execute(Page.prepareCopy, text);
            await session.keys(['c'], [Key.Control]);
            await session.execute(() => window.copySource.remove());
            await replaceText(name, []);
            await session.keys(['v'], [Key.Control]);
        },
        evaluate: (fn, ...args) => session.execute(fn, ...args),
        async evaluateOnBlank(body) {
            await session.url('about:blank');
            return session.execute(body);
        },
        captureDownload: (trigger) => launched.captureDownload(trigger),
        async chooseFiles(paths) {
            const [input] = await session.findAll('input[type="file"]');
            await input.sendKeys(paths.join('\n'));
        },
        problems: () => session.execute(() => window.reportedProblems),
        close: () => launched.close(),
    };
}

export const kEngines = [
    { name: 'Chromium', launch: async () => { const chromium = await launchChromium('chromium-engine'); return puppeteerAdapter(chromium, chromium.browser); } },
    { name: 'Firefox ESR', launch: async () => { const firefox = await launchFirefox(); return puppeteerAdapter(firefox, firefox.context); } },
    { name: 'WebKitGTK', launch: async () => webDriverAdapter(await launchWebKit()) },
];
