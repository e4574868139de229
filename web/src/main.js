// The page: the window's controls over the core compiled to WebAssembly.

import { loadCore } from './core-module.js';
import { makeGbkEncoder } from './gbk.js';
import { kZipName, saveBytes, showStatus, zipDocuments } from './output.js';
import { attachSleepField, enableSleepFields, showSleepWarnings } from './sleep-fields.js';
import { SwitchList } from './switch-list.js';

// The check boxes and the radio button that the documents read, by the
// name of the setting they decide; the form's data-flag-order says in which
// order the core takes them.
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

// The core, started from the module inlined in the page; a call that traps
// shows the failure and starts the module afresh for the next call.
class LiveCore {
    constructor(moduleText) {
        this.moduleText = moduleText;
        this.start();
    }

    start() {
        this.ready = loadCore(this.moduleText);
        // A failure shows where a call awaits it.
        this.ready.catch(() => {});
    }

    async call(use) {
        try {
            return use(await this.ready);
        } catch (error) {
            if (error instanceof WebAssembly.RuntimeError) this.start();
            reportFailure(error);
            throw error;
        }
    }
}

// The module is read and compiled while the rest of the page is parsed.
const core = new LiveCore(byId('core-module').textContent.trim());

const encodeGbk = makeGbkEncoder(new TextDecoder('gbk'));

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

async function start() {
    const flagOrder = byId('generator').dataset.flagOrder.split(' ');
    for (const name of flagOrder) {
        if (!Object.prototype.hasOwnProperty.call(kOptionBoxes, name)) throw new Error(`no box decides ${name}`);
    }
    // In page order, which is the order the core takes their texts in.
    const sleepFields = Array.from(document.querySelectorAll('.sleep-field'), (place) => {
        const field = place.querySelector('input');
        const stepper = place.querySelector('.stepper');
        attachSleepField(field, stepper);
        return { field, stepper };
    });
    // A move is a change event of the list, which refreshes the preview.
    const switchList = new SwitchList(
        byId('switch-list'),
        {
            buttons: { top: byId('move-top'), up: byId('move-up'), down: byId('move-down'), bottom: byId('move-bottom') },
            announcer: byId('switch-list-announcement'),
        },
        (order, selected, upward) => core.call((current) => current.moveSelected(order, selected, upward)),
    );
    const documentsNow = () => core.call((current) => current.buildDocuments(readSettings(flagOrder, switchList, sleepFields)));
    // The preview of the settings' documents and the core's warnings on their sleep fields.
    const showSettings = () => core.call((current) => {
        const settings = readSettings(flagOrder, switchList, sleepFields);
        return { documents: current.buildDocuments(settings), warnings: current.sleepWarnings(settings) };
    }).then(({ documents, warnings }) => {
        showPreview(documents);
        showSleepWarnings(sleepFields, warnings);
    });
    const refresh = () => showSettings().catch(() => {});

    byId('timed-sleep').addEventListener('change', (event) => enableSleepFields(sleepFields, event.target.checked));
    byId('generator').addEventListener('input', refresh);
    byId('generator').addEventListener('change', refresh);
    byId('generator').addEventListener('submit', (event) => event.preventDefault());

    // A failed run has shown its failure and saves nothing.
    const status = byId('status');
    const successMessage = status.dataset.successMessage;
    const save = (fileName, bytesOf, type) => documentsNow().then(async (documents) => {
        saveBytes(fileName, await bytesOf(documents), type);
        showPreview(documents);
        showStatus(status, successMessage, false);
    }, () => {});
    byId('generate').addEventListener('click', () => save(kZipName, zipDocuments, kZipType));
    for (const button of document.querySelectorAll('[data-save]')) {
        const fileName = button.dataset.save;
        const bytesOf = (documents) => documents.find((document) => document.fileName === fileName).bytes;
        button.addEventListener('click', () => save(fileName, bytesOf, kDocumentType));
    }

    // A form the browser restored from an earlier visit shows what it holds.
    enableSleepFields(sleepFields, byId('timed-sleep').checked);
    await showSettings();
    document.documentElement.dataset.state = 'ready';
    performance.mark('torvane-ready');
}

// The script runs in the head: the controls are there once the document is parsed.
document.addEventListener('DOMContentLoaded', () => {
    start().catch((error) => {
        document.documentElement.dataset.state = 'failed';
        reportFailure(error);
    });
});
