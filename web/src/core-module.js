// The page's side of the core's C boundary (web/boundary/CoreBoundary.h):
// the WebAssembly modules, the core's tables the page is built from, the
// calls the page makes of the core's module (the documents of a run, the
// warnings on its sleep fields and a move in the switch list) and the one it
// makes of the reader's, the reading of a settings file.

// The module's bytes from base64: by the browser itself where it can, which
// is many times quicker than script.
export function moduleBytes(base64) {
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
}

// The module's bytes → its exports, ready for calls. Compiled at once on
// this thread: on a busy machine that is sooner than waiting for a
// compilation in the background to be scheduled. The module imports nothing.
export function startCore(bytes) {
    const instance = new WebAssembly.Instance(new WebAssembly.Module(bytes));
    instance.exports._initialize();
    return instance.exports;
}

// base64 of the module → the core, ready for calls.
export function loadCore(base64) {
    return new Core(startCore(moduleBytes(base64)));
}

// The core's own tables, which the page is built from (exports: those of
// startCore): the catalogue's labels in catalogue order, the two outcome
// messages, the names of the yes-or-no settings in the order of the
// request's flag bits, and the sleep fields in the order of the request's
// texts, each as { setting, name, text, minimum, maximum }.
export function readCoreTables(exports) {
    const gbk = new TextDecoder('gbk', { fatal: true });
    const utf8 = new TextDecoder('utf-8', { fatal: true });
    // Where the exports write a length, and a range's two ends.
    const lengthAt = exports.torvane_alloc(12);
    const minimumAt = lengthAt + 4;
    const maximumAt = lengthAt + 8;
    try {
        // A text an export hands out: where it starts, its length at lengthAt.
        const read = (decoder, at) => {
            if (at === 0) throw new Error('the core has no such text');
            const length = new DataView(exports.memory.buffer).getUint32(lengthAt, true);
            return decoder.decode(new Uint8Array(exports.memory.buffer, at, length));
        };
        const listOf = (count, entry) => Array.from({ length: count }, (_, index) => entry(index));
        return {
            labels: listOf(exports.torvane_catalogue_size(), (index) => read(gbk, exports.torvane_catalogue_label(index, lengthAt))),
            success: read(utf8, exports.torvane_outcome_message(1, lengthAt)),
            failure: read(utf8, exports.torvane_outcome_message(0, lengthAt)),
            flagNames: listOf(exports.torvane_setting_flag_count(), (index) => read(utf8, exports.torvane_setting_flag_name(index, lengthAt))),
            sleepFields: listOf(exports.torvane_sleep_field_count(), (index) => {
                if (exports.torvane_sleep_field_range(index, minimumAt, maximumAt) === 0) throw new Error('the core has no such field');
                const range = new DataView(exports.memory.buffer);
                return {
                    setting: read(utf8, exports.torvane_sleep_field_setting(index, lengthAt)),
                    name: read(utf8, exports.torvane_sleep_field_name(index, lengthAt)),
                    text: read(utf8, exports.torvane_sleep_field_starting_text(index, lengthAt)),
                    minimum: range.getInt32(minimumAt, true),
                    maximum: range.getInt32(maximumAt, true),
                };
            }),
        };
    } finally {
        exports.torvane_free(lengthAt);
    }
}

// The blocks every call crosses in, which both modules have.
class ModuleCalls {
    constructor(exports) {
        this.exports = exports;
    }

    // Copies bytes into a block of the module's memory; free it with release.
    place(bytes) {
        const at = this.exports.torvane_alloc(bytes.length);
        if (at === 0) throw new Error('out of memory');
        new Uint8Array(this.exports.memory.buffer, at, bytes.length).set(bytes);
        return at;
    }

    release(at) {
        this.exports.torvane_free(at);
    }
}

// The core's calls (exports: those of startCore).
export class Core extends ModuleCalls {
    // settings: as encodeRequest takes them. Returns the three documents in
    // write order: { fileName, bytes }.
    buildDocuments(settings) {
        const request = encodeRequest(settings);
        const requestAt = this.place(request);
        try {
            const answerAt = this.exports.torvane_build_documents(requestAt, request.length);
            if (answerAt === 0) throw new Error('the core refused the settings');
            try {
                return decodeAnswer(new DataView(this.exports.memory.buffer), answerAt);
            } finally {
                this.release(answerAt);
            }
        } finally {
            this.release(requestAt);
        }
    }

    // What the core warns of in the sleep fields of the settings (as
    // encodeRequest takes them): { outsideRange: a boolean for each field,
    // unreadable: one for the begin and one for the end, beginIsEnd }.
    sleepWarnings(settings) {
        const request = encodeRequest(settings);
        const requestAt = this.place(request);
        try {
            const bits = this.exports.torvane_sleep_warnings(requestAt, request.length);
            if (bits < 0) throw new Error('the core refused the settings');
            const bit = (index) => (bits & (1 << index)) !== 0;
            return {
                outsideRange: settings.sleepTexts.map((_, index) => bit(index)),
                unreadable: [bit(4), bit(5)],
                beginIsEnd: bit(6),
            };
        } finally {
            this.release(requestAt);
        }
    }

    // The core's move of the selected row: order is a Uint8Array of
    // catalogue indices, selected a row or -1.
    moveSelected(order, selected, upward) {
        const block = new Uint8Array(4 + order.length);
        new DataView(block.buffer).setInt32(0, selected, true);
        block.set(order, 4);
        const at = this.place(block);
        try {
            const outcome = this.exports.torvane_move_selected(at + 4, order.length, at, upward ? 1 : 0);
            if (outcome < 0) throw new Error('the core refused the switch list');
            const memory = this.exports.memory.buffer;
            return {
                outcome,
                order: new Uint8Array(memory, at + 4, order.length).slice(),
                selected: new DataView(memory).getInt32(at, true),
            };
        } finally {
            this.release(at);
        }
    }
}

// The bytes of a request for the documents: flags (a boolean for each
// yes-or-no setting, in the order of readCoreTables' flagNames), switchOrder
// (catalogue indices, top to bottom) and sleepTexts (a Uint8Array of GBK for
// each sleep field, in the order of its sleepFields).
export function encodeRequest(settings) {
    const size = 8 + settings.switchOrder.length + settings.sleepTexts.reduce((sum, text) => sum + 4 + text.length, 0);
    const request = new Uint8Array(size);
    const view = new DataView(request.buffer);
    let at = 0;
    const putWord = (value) => {
        view.setUint32(at, value, true);
        at += 4;
    };
    const putBytes = (bytes) => {
        request.set(bytes, at);
        at += bytes.length;
    };
    putWord(settings.flags.reduce((flags, on, bit) => (on ? flags | (1 << bit) : flags), 0));
    putWord(settings.switchOrder.length);
    putBytes(settings.switchOrder);
    for (const text of settings.sleepTexts) {
        putWord(text.length);
        putBytes(text);
    }
    return request;
}

function decodeAnswer(view, at) {
    const bytesAt = (offset, length) => new Uint8Array(view.buffer, offset, length).slice();
    const count = view.getUint32(at, true);
    let offset = at + 4;
    const documents = [];
    for (let i = 0; i < count; ++i) {
        const nameLength = view.getUint32(offset, true);
        const fileName = String.fromCharCode(...bytesAt(offset + 4, nameLength));
        offset += 4 + nameLength;
        const textLength = view.getUint32(offset, true);
        documents.push({ fileName, bytes: bytesAt(offset + 4, textLength) });
        offset += 4 + textLength;
    }
    return documents;
}

// The reader's module (exports: those of startCore on its bytes), for a core
// of flagCount yes-or-no settings and sleepFieldCount sleep fields.
export class SettingsReader extends ModuleCalls {
    constructor(exports, flagCount, sleepFieldCount) {
        super(exports);
        this.flagCount = flagCount;
        this.sleepFieldCount = sleepFieldCount;
    }

    // The largest file the reader takes: a longer one is refused for its
    // size, so the page need hand it no more than one byte beyond.
    get sizeLimit() {
        return this.exports.torvane_settings_file_size_limit();
    }

    // The bytes of one file → { refusal } (a text), or { kind, order,
    // flags, sleepTexts, notes }: kind 1 to 3 (PanelOrder, PanelSetting,
    // IntelligenceSetting.plist); order the catalogue indices of the switch
    // order, or null; flags for each yes-or-no setting in the order of
    // readCoreTables' flagNames true, false or null (not decided);
    // sleepTexts for each sleep field a Uint8Array of GBK or null; notes
    // texts.
    read(bytes) {
        const fileAt = this.place(bytes);
        try {
            const answerAt = this.exports.torvane_read_settings_file(fileAt, bytes.length);
            if (answerAt === 0) throw new Error('out of memory');
            try {
                return this.decodeReading(new DataView(this.exports.memory.buffer), answerAt);
            } finally {
                this.release(answerAt);
            }
        } finally {
            this.release(fileAt);
        }
    }

    decodeReading(view, at) {
        const utf8 = new TextDecoder('utf-8');
        let offset = at;
        const word = () => {
            const value = view.getUint32(offset, true);
            offset += 4;
            return value;
        };
        const counted = () => {
            const length = word();
            const bytes = new Uint8Array(view.buffer, offset, length).slice();
            offset += length;
            return bytes;
        };
        const kind = word();
        if (kind === 0) return { refusal: utf8.decode(counted()) };
        const order = counted();
        const flagsDecided = word();
        const flagValues = word();
        const textsDecided = word();
        const decided = (mask, bit) => ((mask >>> bit) & 1) === 1;
        const flags = Array.from({ length: this.flagCount }, (_, bit) => (decided(flagsDecided, bit) ? decided(flagValues, bit) : null));
        const sleepTexts = Array.from({ length: this.sleepFieldCount }, (_, bit) => (decided(textsDecided, bit) ? counted() : null));
        const notes = Array.from({ length: word() }, () => utf8.decode(counted()));
        return { kind, order: order.length === 0 ? null : order, flags, sleepTexts, notes };
    }
}
