// The page: the window's controls over the core compiled to WebAssembly.

import { loadCore, moduleBytes } from './core-module.js';
import { makeGbkEncoder } from './gbk.js';
import { kZipName, saveBytes, showStatus, zipDocuments } from './output.js';
import { attachSleepField, enableSleepFields, kSleepFields } from './sleep-fields.js';
import { SwitchList } from './switch-list.js';

// Where Tab leads, as in the window: its focus stops in its order, with the
// switch list (no stop in the window) where Tab from the list leads on.
const kFocusOrder = [
    'show-task-bar',
    'generate',
    'timed-sleep',
    'sleep-begin-hours',
    'sleep-begin-minutes',
    'sleep-end-hours',
    'sleep-end-minutes',
    'lock-screen-3g-to-2g',
    'timed-background-cleanup',
    'switch-list',
    'single-row',
    'multi-row',
    'battery-callout',
    'move-up',
    'move-down',
];

// The check boxes and the radio button that the documents read, by the
// name of the setting they decide.
const kOptionBoxes = {
    batteryCallout: 'battery-callout',
    singleRow: 'single-row',
    showTaskBar: 'show-task-bar',
    lockScreen3GTo2G: 'lock-screen-3g-to-2g',
    timedBackgroundCleanup: 'timed-background-cleanup',
    timedSleep: 'timed-sleep',
};

const kZipType = 'application/zip';
const kDocumentType = 'application/octet-stream';

const byId = (id) => document.getElementById(id);

kFocusOrder.forEach((id, index) => {
    byId(id).tabIndex = index + 1;
});

const coreBytes = moduleBytes(byId('core-module').textContent.trim());
let corePromise = loadCore(coreBytes);

const encodeGbk = makeGbkEncoder(new TextDecoder('gbk'));
const status = byId('status');
const sleepFields = kSleepFields.map((range) => {
    const field = byId(range.id);
    const stepper = field.parentElement.querySelector('.stepper');
    attachSleepField(field, range, stepper);
    return { field, stepper };
});

// A field's text as the core gets it: what an edit box can hold ends at its
// first zero character; the rest is converted to GBK.
function fieldText(field) {
    const end = field.value.indexOf('\0');
    return encodeGbk(end < 0 ? field.value : field.value.slice(0, end));
}

function readSettings(switchList) {
    const settings = { switchOrder: switchList.order, sleepTexts: sleepFields.map(({ field }) => fieldText(field)) };
    for (const [name, id] of Object.entries(kOptionBoxes)) settings[name] = byId(id).checked;
    return settings;
}

// The window's failure message, and what went wrong on a line of its own.
function reportFailure(error) {
    showStatus(status, `${status.dataset.failureMessage}\n${error instanceof Error ? error.message : String(error)}`, true);
}

// Runs one call into the core. A module that trapped is started afresh for
// the next call, and the failure is shown.
async function withCore(use) {
    try {
        return use(await corePromise);
    } catch (error) {
        if (error instanceof WebAssembly.RuntimeError) corePromise = loadCore(coreBytes);
        reportFailure(error);
        throw error;
    }
}

function showPreview(documents) {
    for (const { fileName, bytes } of documents) {
        const view = document.querySelector(`[data-preview="${fileName}"]`);
        if (view !== null) view.textContent = String.fromCharCode(...bytes);
    }
}

async function start() {
    const core = await corePromise;
    const switchList = new SwitchList(
        byId('switch-list'),
        (order, selected, upward) => core.moveSelected(order, selected, upward),
        () => refresh(),
    );
    const documentsNow = () => withCore((current) => current.buildDocuments(readSettings(switchList)));
    const refresh = () => documentsNow().then(showPreview, () => {});

    byId('move-up').addEventListener('click', () => switchList.moveSelected(true));
    byId('move-down').addEventListener('click', () => switchList.moveSelected(false));
    byId('timed-sleep').addEventListener('change', (event) => enableSleepFields(sleepFields, event.target.checked));
    byId('generator').addEventListener('input', refresh);
    byId('generator').addEventListener('change', refresh);
    byId('generator').addEventListener('submit', (event) => event.preventDefault());

    const successMessage = status.dataset.successMessage;
    byId('generate').addEventListener('click', async () => {
        const documents = await documentsNow();
        showPreview(documents);
        saveBytes(kZipName, zipDocuments(documents), kZipType);
        showStatus(status, successMessage, false);
    });
    for (const button of document.querySelectorAll('[data-save]')) {
        button.addEventListener('click', async () => {
            const documents = await documentsNow();
            const chosen = documents.find(({ fileName }) => fileName === button.dataset.save);
            saveBytes(chosen.fileName, chosen.bytes, kDocumentType);
            showStatus(status, successMessage, false);
        });
    }

    // A form the browser restored from an earlier visit shows what it holds.
    enableSleepFields(sleepFields, byId('timed-sleep').checked);
    showPreview(core.buildDocuments(readSettings(switchList)));
    document.documentElement.dataset.state = 'ready';
    performance.mark('torvane-ready');
}

start().catch((error) => {
    document.documentElement.dataset.state = 'failed';
    reportFailure(error);
});
