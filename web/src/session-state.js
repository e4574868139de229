// The state of the controls, kept for the tab's session: a phone reloads a
// tab after the user switched to a file manager and back, and the page
// then shows what it showed before. A new tab starts from the initial
// state. Every change a state makes to the controls goes through the same
// events a user's edit sends, so the preview and anything else that listens
// follows.
//
// controls: { boxes: the check boxes and radio buttons, fields: the sleep
// fields in order, switchList: the SwitchList }. A state: { checked: { id:
// true or false } for every box, order: the catalogue indices of the list,
// top to bottom, texts: the fields' texts }.

const kStorageKey = 'torvane-session';

export function readControlState(controls) {
    return {
        checked: Object.fromEntries(controls.boxes.map((box) => [box.id, box.checked])),
        order: Array.from(controls.switchList.order),
        texts: controls.fields.map((field) => field.value),
    };
}

// The state the page opens in: the markup's own.
export function initialControlState(controls) {
    return {
        checked: Object.fromEntries(controls.boxes.map((box) => [box.id, box.defaultChecked])),
        order: Array.from(controls.switchList.order, (_, index) => index),
        texts: controls.fields.map((field) => field.defaultValue),
    };
}

function announce(control, ...types) {
    for (const type of types) control.dispatchEvent(new Event(type, { bubbles: true }));
}

// Whether the controls show the markup's own state.
export function showsInitialState(controls) {
    return controls.boxes.every((box) => box.checked === box.defaultChecked) &&
        controls.fields.every((field) => field.value === field.defaultValue) &&
        controls.switchList.order.every((catalogueIndex, row) => catalogueIndex === row);
}

// Makes the controls show `state`, changing only what differs, each change
// with the events an edit of the user's sends.
export function showControlState(controls, state) {
    for (const box of controls.boxes) {
        const checked = state.checked[box.id];
        // A radio button is unchecked by checking another of its group.
        if (box.checked === checked || (box.type === 'radio' && !checked)) continue;
        box.checked = checked;
        announce(box, 'input', 'change');
    }
    controls.fields.forEach((field, index) => {
        if (field.value === state.texts[index]) return;
        field.value = state.texts[index];
        announce(field, 'input', 'change');
    });
    controls.switchList.setOrder(Uint8Array.from(state.order));
}

// Whether a value read back from storage is a state for these controls.
function isControlState(controls, state) {
    const rows = controls.switchList.order.length;
    const order = state?.order;
    return typeof state === 'object' && state !== null &&
        controls.boxes.every((box) => typeof state.checked?.[box.id] === 'boolean') &&
        Array.isArray(order) && order.length === rows &&
        order.every((index) => Number.isInteger(index) && index >= 0 && index < rows) &&
        new Set(order).size === rows &&
        Array.isArray(state.texts) && state.texts.length === controls.fields.length &&
        state.texts.every((text) => typeof text === 'string');
}

// Storage can be missing or refuse (a browser's privacy settings): the page
// then works as before, without keeping anything.
function storage() {
    try {
        return window.sessionStorage ?? null;
    } catch {
        return null;
    }
}

// Whether this load of the page is one that shows what the tab kept: a
// reload, or a return through the tab's history (also how a browser brings
// back a tab it put away). A page opened afresh starts from the initial
// state, and does not touch the storage at all: its first touch costs some
// 3 ms (a round trip to the browser), which the page's start then saves.
function loadKeepsSession() {
    const entry = typeof performance.getEntriesByType === 'function' ? performance.getEntriesByType('navigation')[0] : undefined;
    if (entry !== undefined) return entry.type !== 'navigate';
    // Safari 14 has only the first version of navigation timing: 0 is a
    // page opened afresh.
    return performance.navigation?.type !== 0;
}

// What the session kept: { controls: a state, generated: the request of
// the last 生成配置文件 as text, or null }, or null.
export function loadSession(controls) {
    if (!loadKeepsSession()) return null;
    try {
        const text = storage()?.getItem(kStorageKey);
        if (text === null || text === undefined) return null;
        const session = JSON.parse(text);
        if (!isControlState(controls, session?.controls)) return null;
        return { controls: session.controls, generated: typeof session.generated === 'string' ? session.generated : null };
    } catch {
        return null;
    }
}

export function saveSession(session) {
    try {
        storage()?.setItem(kStorageKey, JSON.stringify(session));
    } catch {
        // Full or refused: the session is simply not kept.
    }
}

export function forgetSession() {
    try {
        storage()?.removeItem(kStorageKey);
    } catch {
        // Nothing was kept.
    }
}
