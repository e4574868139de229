// The Windows program's own texts, read from its sources, so that the page
// is checked against the window rather than against a copy of its texts.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { rootDir } from './environment.mjs';

const source = (path) => readFileSync(join(rootDir, path), 'utf8');

// C++ escapes as they occur in the window's literals.
const unescape = (text) => text.replace(/\\r/g, '\r').replace(/\\n/g, '\n').replace(/\\"/g, '"').replace(/\\\\/g, '\\');

function literals(text, prefix) {
    const pattern = new RegExp(`${prefix}"((?:[^"\\\\]|\\\\.)*)"`, 'g');
    return [...text.matchAll(pattern)].map((match) => unescape(match[1]));
}

// Every wide string literal of the control table: captions, labels, the
// recommendation and the credit line.
export function windowTexts() {
    return new Set(literals(source('ui/ControlTable.cpp'), 'L'));
}

export function authorPage() {
    const [page] = literals(source('ui/ControlTable.h').split('kAuthorPage')[1], 'L');
    return page;
}

// The accessible names of the window's controls that carry no caption: the
// four sleep fields' of the core's table, then the window's own.
export function accessibleNames() {
    return [...literals(source('core/SleepFields.h'), 'u8'), ...literals(source('ui/AccessibleNames.h'), 'L')];
}

// The outcome texts of a generation run.
export function outcomeMessage(name) {
    const [message] = literals(source('core/OutputWriter.h').split(name)[1], 'u8');
    return message;
}

export function projectVersion() {
    const match = source('CMakeLists.txt').match(/^project\(Torvane VERSION ([0-9.]+)/m);
    if (match === null) throw new Error('no version in CMakeLists.txt');
    return match[1];
}
