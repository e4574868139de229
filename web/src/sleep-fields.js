// The four sleep fields: hours and minutes of the begin and the end of the
// daily sleep window. As in the window, typed characters other than "-" and
// the digits are dropped, pasted text is not filtered, and the ▲/▼ buttons
// and the ↑/↓ keys step the number at the start of the text, wrapping
// around the field's range (its data-minimum and data-maximum, from the
// core's table). Beside the fields stand why they are disabled, while they
// are, and the core's warnings on what they hold.
//
// The rules are a copy of the core's (core/SleepFields.h), here because the
// browser needs their answer at once, before it shows a typed character;
// the core and this copy run the same cases (tests/cases/sleep-fields.tsv).

const kIntMin = -(2 ** 31);
const kIntMax = 2 ** 31 - 1;

function isBlank(unit) {
    return unit === 0x20 || (unit >= 0x09 && unit <= 0x0d);
}

function isDigit(unit) {
    return unit >= 0x30 && unit <= 0x39;
}

// The leading decimal integer of a text as C's atoi reads it: blanks
// skipped, an optional sign, the digits up to the first other character; 0
// without digits. Saturates at the int range instead of overflowing.
export function leadingInteger(text) {
    let at = 0;
    while (at < text.length && isBlank(text.charCodeAt(at))) ++at;
    let negative = false;
    if (text[at] === '+' || text[at] === '-') {
        negative = text[at] === '-';
        ++at;
    }
    let magnitude = 0;
    for (; at < text.length && isDigit(text.charCodeAt(at)); ++at) {
        magnitude = Math.min(magnitude * 10 + (text.charCodeAt(at) - 0x30), kIntMax + 1);
    }
    // No -0: an int has none.
    const value = negative && magnitude !== 0 ? -magnitude : magnitude;
    return Math.min(Math.max(value, kIntMin), kIntMax);
}

// One step up or down from the field's text: a value that leaves the range
// goes to the minimum (up) or the maximum (down).
export function steppedValue(text, range, up) {
    const next = leadingInteger(text) + (up ? 1 : -1);
    if (next < range.minimum || next > range.maximum) return up ? range.minimum : range.maximum;
    return next;
}

// The typing filter, one UTF-16 unit at a time: control characters, "-"
// and the digits get through.
export function isAcceptedUnit(unit) {
    return unit < 0x20 || unit === 0x2d || isDigit(unit);
}

export function acceptedPart(text) {
    let kept = '';
    for (let i = 0; i < text.length; ++i) {
        if (isAcceptedUnit(text.charCodeAt(i))) kept += text[i];
    }
    return kept;
}

// What a one-line field takes from a pasted text: everything before its
// first line break. A browser's text field cannot hold a line break at all.
export function firstLine(text) {
    const end = text.search(/[\r\n]/);
    return end < 0 ? text : text.slice(0, end);
}

// Replaces the selection with `text` and tells the page's listeners, as an
// edit by the user does.
function replaceSelection(field, text) {
    field.setRangeText(text, field.selectionStart, field.selectionEnd, 'end');
    field.dispatchEvent(new Event('input', { bubbles: true }));
}

// `focus`: whether the field takes the focus, its text selected. A step
// tells the page's listeners as a number field's arrows do: input, then
// change.
function step(field, range, up, focus) {
    if (field.disabled) return;
    field.value = String(steppedValue(field.value, range, up));
    if (focus) {
        field.focus();
        field.select();
    }
    field.dispatchEvent(new Event('input', { bubbles: true }));
    field.dispatchEvent(new Event('change', { bubbles: true }));
}

// The sleep field an event in the fields' container is about, or null.
function sleepFieldAt(target) {
    return target.matches?.('.sleep-field input') ? target : null;
}

// The ▲/▼ button an event in the container is about, or null.
function stepButtonAt(target) {
    return target.closest?.('.stepper button') ?? null;
}

function rangeOf(field) {
    return { minimum: Number(field.dataset.minimum), maximum: Number(field.dataset.maximum) };
}

// Typed text: keys and on-screen keyboards arrive as cancellable
// insertText; what an input method composes cannot be cancelled and is
// filtered once it is committed.
function filterTyping(container) {
    container.addEventListener('beforeinput', (event) => {
        const field = sleepFieldAt(event.target);
        if (field === null) return;
        if (event.inputType === 'insertFromDrop') {
            // The window's edit boxes take no dropped text.
            event.preventDefault();
            return;
        }
        if (event.isComposing || (event.inputType !== 'insertText' && event.inputType !== 'insertReplacementText')) {
            return;
        }
        const typed = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
        const kept = acceptedPart(typed);
        if (kept === typed) return;
        event.preventDefault();
        if (kept !== '') replaceSelection(field, kept);
    });

    // Where each field's composition started, while it lasts.
    const compositions = new Map();
    container.addEventListener('compositionstart', (event) => {
        const field = sleepFieldAt(event.target);
        if (field === null) return;
        compositions.set(field, { length: field.value.length - (field.selectionEnd - field.selectionStart), start: field.selectionStart });
    });
    container.addEventListener('compositionend', (event) => {
        const field = sleepFieldAt(event.target);
        const composition = compositions.get(field);
        compositions.delete(field);
        if (composition === undefined) return;
        // Engines differ in whether the last input event comes before or
        // after compositionend; by the next task the committed text is in.
        setTimeout(() => {
            const end = composition.start + (field.value.length - composition.length);
            const committed = field.value.slice(composition.start, end);
            const kept = acceptedPart(committed);
            if (kept === committed) return;
            field.setRangeText(kept, composition.start, end, 'end');
            field.dispatchEvent(new Event('input', { bubbles: true }));
        });
    });
}

function pasteOneLine(container) {
    container.addEventListener('paste', (event) => {
        const field = sleepFieldAt(event.target);
        const pasted = event.clipboardData?.getData('text/plain');
        if (field === null || pasted === undefined) return;
        event.preventDefault();
        replaceSelection(field, firstLine(pasted));
    });
}

function stepFromKeys(container) {
    container.addEventListener('keydown', (event) => {
        const field = sleepFieldAt(event.target);
        if (field === null) return;
        if (event.isComposing || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
        if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
        event.preventDefault();
        step(field, rangeOf(field), event.key === 'ArrowUp', true);
    });
}

// A press of ▲/▼ with the mouse leaves the focus in the field, as in the
// window. A tap with a finger or a pen does not give the field the focus,
// which would raise a phone's keyboard over the page.
function stepFromButtons(container) {
    // The button last pressed and with what.
    let press = null;
    container.addEventListener('pointerdown', (event) => {
        const button = stepButtonAt(event.target);
        if (button !== null) press = { button, pointerType: event.pointerType };
    });
    // The field keeps the focus: a press on a button does not take it.
    container.addEventListener('mousedown', (event) => {
        if (stepButtonAt(event.target) !== null) event.preventDefault();
    });
    container.addEventListener('click', (event) => {
        const button = stepButtonAt(event.target);
        if (button === null) return;
        const pointerType = press?.button === button ? press.pointerType : '';
        press = null;
        const tapped = pointerType === 'touch' || pointerType === 'pen';
        const field = button.closest('.sleep-field').querySelector('input');
        step(field, rangeOf(field), button.dataset.step === 'up', !tapped);
    });
}

// The four fields with their ▲/▼ buttons, all in `container`: one listener
// of each kind there serves them all.
export function attachSleepFields(container) {
    filterTyping(container);
    pasteOneLine(container);
    stepFromKeys(container);
    stepFromButtons(container);
}

// Enables or disables the four fields with their buttons; a disabled field
// keeps its text, and the page says why it is disabled.
export function enableSleepFields(fields, enabled) {
    for (const { field, stepper } of fields) {
        field.disabled = !enabled;
        for (const button of stepper.querySelectorAll('button')) button.disabled = !enabled;
    }
    showIf(document.getElementById('sleep-window-off'), !enabled);
    describeSleepFields(fields);
}

// Shows the core's warnings (as Core.sleepWarnings gives them) beside the
// fields they are about. None of them changes what is written.
export function showSleepWarnings(fields, { outsideRange, unreadable, beginIsEnd }) {
    fields.forEach(({ field }, index) => showIf(document.getElementById(`${field.id}-warning`), outsideRange[index]));
    document.querySelectorAll('.sleep-time__unreadable').forEach((warning, time) => showIf(warning, unreadable[time]));
    showIf(document.getElementById('sleep-window-empty'), beginIsEnd);
    describeSleepFields(fields);
}

// What is shown changes only where it differs, so that the page does not
// restyle for each keystroke that leaves the warnings as they were.
function showIf(element, shown) {
    if (element.hidden === shown) element.hidden = !shown;
}

function setAttributeTo(element, name, value) {
    if (element.getAttribute(name) === value) return;
    if (value === null) element.removeAttribute(name);
    else element.setAttribute(name, value);
}

// Each field is described by what is shown about it: why it is disabled,
// its own warning, its time's and the window's; a warning marks it invalid.
function describeSleepFields(fields) {
    const shown = (element) => (element.hidden ? [] : [element]);
    const reason = shown(document.getElementById('sleep-window-off'));
    const windowWarning = shown(document.getElementById('sleep-window-empty'));
    for (const { field } of fields) {
        const warnings = [
            ...shown(document.getElementById(`${field.id}-warning`)),
            ...shown(field.closest('.sleep-time').querySelector('.sleep-time__unreadable')),
            ...windowWarning,
        ];
        const ids = [...reason, ...warnings].map((element) => element.id).join(' ');
        setAttributeTo(field, 'aria-describedby', ids === '' ? null : ids);
        setAttributeTo(field, 'aria-invalid', warnings.length === 0 ? null : 'true');
    }
}
