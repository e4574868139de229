// The page: the window's controls over the core compiled to WebAssembly,
// the files a user has opened into them, the confirmation after a
// generation, and the state kept for the tab's session.

import { Confirmation } from './confirmation.js';
import { encodeRequest, loadCore } from './core-module.js';
import { makeGbkEncoder } from './gbk.js';
import { kOptionBoxes } from './option-boxes.js';
import { canShareFile, kZipName, saveBytes, shareBytes, showStatus, zipDocuments } from './output.js';
import { forgetSession, initialControlState, loadSession, readControlState, saveSession, showControlState, showsInitialState } from './session-state.js';
import { attachSleepFields, enableSleepFields, showSleepWarnings } from './sleep-fields.js';
import { SwitchList } from './switch-list.js';

const kZipType = 'application/zip';
const kDocumentType = 'application/octet-stream';

const byId = (id) => document.getElementById(id);

// Why the page cannot start, as its notice at the top says it.
const kSupportedBrowsers = '请用 Safari 14 及以上（iOS 14 及以上）或当前版本的 Chrome、Edge、Firefox 打开本页面。';
const kWithoutWebAssembly = `这个浏览器不支持 WebAssembly，运行不了本页面的生成器，所以不能生成配置文件。${kSupportedBrowsers}`;
const kWebAssemblyRefused = `这个浏览器不让本页面运行它的生成器（WebAssembly），所以不能生成配置文件。${kSupportedBrowsers}`;

class StartFailure extends Error {}

// The core, from the module inlined in the page: compiled and instantiated
// at once on this thread when the page starts (a refusal of the browser's
// throws there); a call that traps shows the failure, and the next call
// starts the module afresh.
class LiveCore {
    constructor(moduleText) {
        this.moduleText = moduleText;
        this.core = null;
    }

    start() {
        this.core ??= loadCore(this.moduleText);
        return this.core;
    }

    // A promise of use(the core)'s answer, which runs before this returns.
    async call(use) {
        try {
            return use(this.start());
        } catch (error) {
            // A trap can leave the module's memory in any state.
            if (error instanceof WebAssembly.RuntimeError) this.core = null;
            reportFailure(error);
            throw error;
        }
    }
}

const hasWebAssembly = typeof WebAssembly === 'object' && WebAssembly !== null;

// The browser's GBK decoder, made at its first use (a text beyond ASCII, a
// file read): making one takes milliseconds that a start need not spend.
const gbk = {
    decoder: null,
    decode(bytes) {
        this.decoder ??= new TextDecoder('gbk');
        return this.decoder.decode(bytes);
    },
};
const encodeGbk = makeGbkEncoder(gbk);

// A field's text as the core gets it: what an edit box can hold ends at its
// first zero character; the rest is converted to GBK.
function fieldText(field) {
    const end = field.value.indexOf('\0');
    return encodeGbk(end < 0 ? field.value : field.value.slice(0, end));
}

function readSettings(flagOrder, switchList, sleepFields) {
    return {
        flags: flagOrder.map((name) => byId(kOptionBoxes[name]).checked),
        switchOrder: switchList.order,
        sleepTexts: sleepFields.map(({ field }) => fieldText(field)),
    };
}

function reportFailure(error) {
    const status = byId('status');
    showStatus(status, `${status.dataset.failureMessage}\n${error instanceof Error ? error.message : String(error)}`, true);
}

function showPreview(documents) {
    for (const { fileName, bytes } of documents) {
        const view = document.querySelector(`[data-preview="${fileName}"]`);
        if (view !== null) view.textContent = String.fromCharCode(...bytes);
    }
}

// A request as text, to compare two states of the controls.
const requestText = (settings) => Array.from(encodeRequest(settings), (byte) => byte.toString(16).padStart(2, '0')).join('');

// Lines of text, and a list under them, in a status or an alert.
function showMessage(place, lines, items = []) {
    const parts = lines.map((line) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
    });
    if (items.length > 0) {
        const list = document.createElement('ul');
        for (const item of items) {
            const entry = document.createElement('li');
            entry.textContent = item;
            list.append(entry);
        }
        parts.push(list);
    }
    place.replaceChildren(...parts);
}

// The settings that files decide, laid over a state of the controls: each
// reading in turn, so that a later file decides what an earlier one did.
function stateWithReadings(state, readings, flagOrder) {
    const next = { checked: { ...state.checked }, order: state.order, texts: [...state.texts] };
    for (const reading of readings) {
        if (reading.order !== null) next.order = Array.from(reading.order);
        reading.flags.forEach((value, bit) => {
            if (value === null) return;
            const name = flagOrder[bit];
            if (name === 'singleRow') {
                next.checked['single-row'] = value;
                next.checked['multi-row'] = !value;
            } else {
                next.checked[kOptionBoxes[name]] = value;
            }
        });
        reading.sleepTexts.forEach((bytes, index) => {
            if (bytes !== null) next.texts[index] = gbk.decode(bytes);
        });
    }
    return next;
}

// The page parsed to its end: the reader's module stands after the script,
// which runs as soon as the controls are there.
function parsed() {
    if (document.readyState !== 'loading') return Promise.resolve();
    return new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
}

// Opening files: the reader's module is compiled at the first open, and the
// code that unpacks a zip imported then too. All files are read before
// anything changes: one refused file and nothing changes.
function fileOpener(controls, flagOrder, sleepFieldCount) {
    const status = byId('open-status');
    const alert = byId('open-alert');
    let reader = null;
    let queue = Promise.resolve();

    async function open(files) {
        if (files.length === 0) return;
        const { readFiles, startReader } = await import('./open-files.js');
        await parsed();
        reader ??= startReader(byId('reader-module').textContent.trim(), flagOrder.length, sleepFieldCount);
        const outcome = await readFiles(files, reader);
        if (outcome.refused.length > 0) {
            status.replaceChildren();
            showMessage(alert, ['这次打开的文件一个也没有读入，页面上的设置没有改变：'],
                outcome.refused.map(({ label, reason }) => `${label}：${reason}`));
            return;
        }
        showControlState(controls, stateWithReadings(readControlState(controls), outcome.read.map(({ reading }) => reading), flagOrder));
        alert.replaceChildren();
        const labels = outcome.read.map(({ label }) => label);
        const lines = [`已读入 ${labels.join('、')}，页面上的设置已按${labels.length > 1 ? '它们' : '它'}改好。`];
        if (outcome.notes.length > 0) lines.push('读的时候注意到：');
        showMessage(status, lines, outcome.notes.map(({ label, text }) => `${label}：${text}`));
    }

    // One open after the other, each whole.
    return (files) => {
        queue = queue.then(() => open(files)).catch((error) => {
            status.replaceChildren();
            showMessage(alert, ['打开文件时出错，页面上的设置没有改变：', error instanceof Error ? error.message : String(error)]);
        });
        return queue;
    };
}

function carriesFiles(event) {
    return event.dataTransfer !== null && Array.from(event.dataTransfer.types).includes('Files');
}

// Wires the controls, compiles the core, and shows what the controls hold;
// then enables them. Everything at once, on this thread: the page is ready
// only when it can make the documents.
function start() {
    if (!hasWebAssembly) throw new StartFailure(kWithoutWebAssembly);
    const core = new LiveCore(byId('core-module').textContent.trim());
    const flagOrder = byId('generator').dataset.flagOrder.split(' ');
    for (const name of flagOrder) {
        if (!Object.prototype.hasOwnProperty.call(kOptionBoxes, name)) throw new Error(`no box decides ${name}`);
    }
    // In page order, which is the order the core takes their texts in.
    const steppers = document.querySelectorAll('.sleep-field .stepper');
    const sleepFields = Array.from(document.querySelectorAll('.sleep-field input'), (field, index) => ({ field, stepper: steppers[index] }));
    attachSleepFields(byId('sleep-window'));
    // A move is a change event of the list, which refreshes the preview.
    const switchList = new SwitchList(
        byId('switch-list'),
        {
            buttons: { top: byId('move-top'), up: byId('move-up'), down: byId('move-down'), bottom: byId('move-bottom') },
            announcer: byId('switch-list-announcement'),
        },
        (order, selected, upward) => core.call((current) => current.moveSelected(order, selected, upward)),
    );
    const settingsNow = () => readSettings(flagOrder, switchList, sleepFields);
    // The preview of the settings' documents and the core's warnings on their sleep fields.
    const showSettingsOf = (current) => {
        const settings = settingsNow();
        const documents = current.buildDocuments(settings);
        const warnings = current.sleepWarnings(settings);
        showPreview(documents);
        showSleepWarnings(sleepFields, warnings);
    };
    const showSettings = () => core.call(showSettingsOf);
    const controls = {
        boxes: Array.from(document.querySelectorAll('#controls input[type="checkbox"], #controls input[type="radio"]')),
        fields: sleepFields.map(({ field }) => field),
        switchList,
    };
    const confirmation = new Confirmation(byId('confirmation'));
    const remember = () => saveSession({ controls: readControlState(controls), generated: confirmation.generated });

    // Every change of the controls, however many come at once: the preview
    // and the warnings, the confirmation's word on the saved files, and the
    // session.
    let changePending = false;
    const refresh = () => {
        if (changePending) return;
        changePending = true;
        queueMicrotask(() => {
            changePending = false;
            showSettings().catch(() => {});
            confirmation.follow(requestText(settingsNow()));
            remember();
        });
    };

    byId('timed-sleep').addEventListener('change', (event) => enableSleepFields(sleepFields, event.target.checked));
    byId('generator').addEventListener('input', refresh);
    byId('generator').addEventListener('change', refresh);
    byId('generator').addEventListener('submit', (event) => event.preventDefault());

    // A failed run has shown its failure and saves nothing. The zip, saved
    // or shared, is what the confirmation speaks of.
    const status = byId('status');
    const successMessage = status.dataset.successMessage;
    const save = (fileName, bytesOf, type, hand = saveBytes) => {
        const settings = settingsNow();
        return core.call((current) => current.buildDocuments(settings)).then(async (documents) => {
            if (!(await hand(fileName, await bytesOf(documents), type))) return;
            showPreview(documents);
            showStatus(status, successMessage, false);
            if (fileName === kZipName) {
                confirmation.show(requestText(settings));
                remember();
            }
        }, () => {});
    };
    const documentBytes = (fileName) => (documents) => documents.find((document) => document.fileName === fileName).bytes;
    const saveDownload = (...args) => {
        saveBytes(...args);
        return true;
    };
    byId('generate').addEventListener('click', () => save(kZipName, zipDocuments, kZipType, saveDownload));
    for (const button of document.querySelectorAll('[data-save]')) {
        const fileName = button.dataset.save;
        button.addEventListener('click', () => save(fileName, documentBytes(fileName), kDocumentType, saveDownload));
    }
    const shareButtons = Array.from(document.querySelectorAll('[data-share]'));
    for (const button of shareButtons) {
        const fileName = button.dataset.share;
        const [bytesOf, type] = fileName === kZipName ? [zipDocuments, kZipType] : [documentBytes(fileName), kDocumentType];
        button.addEventListener('click', () => save(fileName, bytesOf, type, shareBytes));
    }
    byId('share').hidden = !shareButtons.every((button) => canShareFile(button.dataset.share, button.dataset.share === kZipName ? kZipType : kDocumentType));

    // Files to open, from the chooser or dropped anywhere on the page.
    const open = fileOpener(controls, flagOrder, sleepFields.length);
    const chooser = byId('file-chooser');
    byId('open-files').addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', () => {
        const files = Array.from(chooser.files);
        chooser.value = '';
        open(files);
    });
    document.addEventListener('dragover', (event) => {
        if (!carriesFiles(event)) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('drop', (event) => {
        if (!carriesFiles(event)) return;
        event.preventDefault();
        if (document.documentElement.dataset.state === 'ready') open(Array.from(event.dataTransfer.files));
    });
    byId('reset').addEventListener('click', () => {
        showControlState(controls, initialControlState(controls));
        confirmation.hide();
        byId('open-status').replaceChildren();
        byId('open-alert').replaceChildren();
        status.replaceChildren();
        forgetSession();
    });

    // The marks of the two things the page waits for (its figures read
    // them): the module able to make the documents, and the controls
    // showing what they hold.
    const current = core.start();
    performance.mark('torvane-core-ready');

    // What this tab's session kept, shown as the user left it.
    const session = loadSession(controls);
    if (session !== null) {
        showControlState(controls, session.controls);
        if (session.generated !== null) confirmation.show(session.generated);
    }
    // The markup shows the fields disabled, as 定时睡眠 starts unchecked.
    if (byId('timed-sleep').checked) enableSleepFields(sleepFields, true);
    // The page comes with the documents of the markup's state, which warns
    // of nothing; any other (a session's, a form the browser filled in
    // again) shows its own.
    if (!showsInitialState(controls)) showSettingsOf(current);
    if (session !== null) confirmation.follow(requestText(settingsNow()));
    performance.mark('torvane-controls-ready');

    byId('controls').disabled = false;
    for (const button of [byId('open-files'), byId('reset'), ...document.querySelectorAll('[data-save]')]) button.disabled = false;
    document.documentElement.dataset.state = 'ready';
    performance.mark('torvane-ready');
}

// The notice at the top says why the page cannot work; its controls stay
// disabled (the share buttons, outside them, are disabled here).
function showStartFailure(error) {
    let text = `页面没能启动：${error instanceof Error ? error.message : String(error)}`;
    if (error instanceof StartFailure) text = error.message;
    else if (hasWebAssembly && (error instanceof WebAssembly.CompileError || error instanceof EvalError)) text = kWebAssemblyRefused;
    const notice = byId('start-notice');
    notice.textContent = text;
    notice.hidden = false;
    for (const button of document.querySelectorAll('[data-share]')) button.disabled = true;
}

// The script stands after the controls, which are all there when it runs.
try {
    start();
} catch (error) {
    document.documentElement.dataset.state = 'failed';
    showStartFailure(error);
}
