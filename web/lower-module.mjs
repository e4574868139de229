// Rewrites a linked WebAssembly module into the first version of the format
// (the "MVP"), which every browser the page supports runs, Safari 14
// included: Safari learnt the sign-extension operators in 14.1 and the
// bulk-memory ones in 15. The core is compiled for the first version
// (-mcpu=mvp), but parts of the C++ library come compiled for a later one:
//   - i32.extend8_s and its kin become the two shifts they stand for;
//   - memory.copy and memory.fill become calls of the C library's memmove
//     and memset (compiled for the first version), which the module exports
//     for this rewrite only: their exports go;
//   - the table and memory indices of call_indirect, memory.size and
//     memory.grow become the single zero byte the first version reads.
// Anything else beyond the first version stops the build, naming it. Same
// input, same bytes.
//
//   node lower-module.mjs IN.wasm OUT.wasm
import { readFileSync, writeFileSync } from 'node:fs';

const kSectionType = 1;
const kSectionExport = 7;
const kSectionCode = 10;
const kLastKnownSection = 11; // data; 12 (data count) and later are newer
const kValueTypes = new Set([0x7f, 0x7e, 0x7d, 0x7c]); // i32 i64 f32 f64
const kEmptyBlock = 0x40;

function fail(message) {
    console.error(`lower-module: ${message}`);
    process.exit(1);
}

class Reader {
    constructor(bytes, at = 0, end = bytes.length) {
        this.bytes = bytes;
        this.at = at;
        this.end = end;
    }

    byte() {
        if (this.at >= this.end) fail('the module ends inside a section');
        return this.bytes[this.at++];
    }

    u32() {
        let value = 0;
        for (let shift = 0; ; shift += 7) {
            const byte = this.byte();
            value += (byte & 0x7f) * 2 ** shift;
            if ((byte & 0x80) === 0) return value;
            if (shift >= 28) fail('a number longer than 32 bits');
        }
    }

    // The bytes of one LEB128 number of any length, as they are.
    leb() {
        const start = this.at;
        while ((this.byte() & 0x80) !== 0);
        return this.bytes.subarray(start, this.at);
    }

    take(count) {
        if (this.end - this.at < count) fail('the module ends inside a section');
        const part = this.bytes.subarray(this.at, this.at + count);
        this.at += count;
        return part;
    }
}

function u32Bytes(value) {
    const bytes = [];
    do {
        let byte = value & 0x7f;
        value = Math.floor(value / 128);
        if (value !== 0) byte |= 0x80;
        bytes.push(byte);
    } while (value !== 0);
    return bytes;
}

class Writer {
    constructor() {
        this.parts = [];
    }

    push(...bytes) {
        this.parts.push(Uint8Array.from(bytes));
    }

    append(bytes) {
        this.parts.push(bytes);
    }

    u32(value) {
        this.push(...u32Bytes(value));
    }

    // A vector of bytes: its length, then the bytes.
    counted(bytes) {
        this.u32(bytes.length);
        this.append(bytes);
    }

    bytes() {
        return Buffer.concat(this.parts);
    }
}

const hex = (value) => `0x${value.toString(16).padStart(2, '0')}`;

function checkValueType(type, where) {
    if (!kValueTypes.has(type)) fail(`${where}: value type ${hex(type)} is newer than the first version`);
}

// Function types: parameters and at most one result, of the four number types.
function checkTypes(payload) {
    const reader = new Reader(payload);
    for (let count = reader.u32(), i = 0; i < count; ++i) {
        if (reader.byte() !== 0x60) fail(`type ${i} is no function type`);
        for (let params = reader.u32(); params > 0; --params) checkValueType(reader.byte(), `type ${i}`);
        const results = reader.u32();
        if (results > 1) fail(`type ${i} has ${results} results`);
        for (let r = 0; r < results; ++r) checkValueType(reader.byte(), `type ${i}`);
    }
}

// The export section without the helpers' exports, and the helpers' indices.
function takeHelperExports(payload, helperNames) {
    const reader = new Reader(payload);
    const kept = [];
    const helpers = {};
    for (let count = reader.u32(); count > 0; --count) {
        const start = reader.at;
        const name = Buffer.from(reader.take(reader.u32())).toString('utf8');
        const kind = reader.byte();
        const index = reader.u32();
        if (kind === 0 && helperNames.includes(name)) helpers[name] = index;
        else kept.push(payload.subarray(start, reader.at));
    }
    for (const name of helperNames) {
        if (!(name in helpers)) fail(`the module does not export ${name} (link it with --export=${name})`);
    }
    const out = new Writer();
    out.u32(kept.length);
    for (const entry of kept) out.append(entry);
    return { payload: out.bytes(), helpers };
}

// One function body, its instructions walked one by one and rewritten where
// they are newer than the first version.
function lowerBody(body, helpers, index) {
    const reader = new Reader(body);
    const out = new Writer();
    const where = () => `function ${index}, byte ${reader.at}`;
    const locals = reader.u32();
    out.u32(locals);
    for (let i = 0; i < locals; ++i) {
        out.u32(reader.u32());
        const type = reader.byte();
        checkValueType(type, where());
        out.push(type);
    }
    const zeroIndex = (what) => {
        if (reader.u32() !== 0) fail(`${where()}: ${what} names another table or memory than the first`);
        out.push(0);
    };
    const call = (helper) => {
        out.push(0x10, ...u32Bytes(helper), 0x1a); // call, then drop its result
    };
    for (let depth = 1; depth > 0;) {
        const op = reader.byte();
        if (op >= 0x45 && op <= 0xbf) {
            out.push(op); // the numeric instructions take no immediate
            continue;
        }
        switch (op) {
            case 0x00: case 0x01: case 0x05: case 0x0f: case 0x1a: case 0x1b:
                out.push(op);
                break;
            case 0x02: case 0x03: case 0x04: { // block, loop, if
                const type = reader.byte();
                if (type !== kEmptyBlock) checkValueType(type, where());
                out.push(op, type);
                ++depth;
                break;
            }
            case 0x0b: // end
                out.push(op);
                --depth;
                break;
            case 0x0c: case 0x0d: case 0x10: case 0x20: case 0x21: case 0x22: case 0x23: case 0x24:
                out.push(op);
                out.u32(reader.u32());
                break;
            case 0x0e: { // br_table
                out.push(op);
                const targets = reader.u32();
                out.u32(targets);
                for (let i = 0; i <= targets; ++i) out.u32(reader.u32());
                break;
            }
            case 0x11: // call_indirect: its type, then the table
                out.push(op);
                out.u32(reader.u32());
                zeroIndex('call_indirect');
                break;
            case 0x3f: case 0x40: // memory.size, memory.grow
                out.push(op);
                zeroIndex('memory.size or memory.grow');
                break;
            case 0x41: case 0x42: // i32.const, i64.const
                out.push(op);
                out.append(reader.leb());
                break;
            case 0x43:
                out.push(op);
                out.append(reader.take(4));
                break;
            case 0x44:
                out.push(op);
                out.append(reader.take(8));
                break;
            case 0xc0: out.push(0x41, 24, 0x74, 0x41, 24, 0x75); break; // i32.extend8_s: shl 24, shr_s 24
            case 0xc1: out.push(0x41, 16, 0x74, 0x41, 16, 0x75); break; // i32.extend16_s
            case 0xc2: out.push(0x42, 56, 0x86, 0x42, 56, 0x87); break; // i64.extend8_s: shl 56, shr_s 56
            case 0xc3: out.push(0x42, 48, 0x86, 0x42, 48, 0x87); break; // i64.extend16_s
            case 0xc4: out.push(0xa7, 0xac); break; // i64.extend32_s: wrap, then extend_i32_s
            case 0xfc: {
                const sub = reader.u32();
                if (sub === 10) { // memory.copy (destination, source, count)
                    if (reader.u32() !== 0 || reader.u32() !== 0) fail(`${where()}: memory.copy between memories`);
                    call(helpers.memmove);
                } else if (sub === 11) { // memory.fill (destination, byte, count)
                    if (reader.u32() !== 0) fail(`${where()}: memory.fill of another memory`);
                    call(helpers.memset);
                } else {
                    fail(`${where()}: instruction 0xfc ${sub} is newer than the first version`);
                }
                break;
            }
            default:
                if (op >= 0x28 && op <= 0x3e) { // loads and stores: alignment, offset
                    out.push(op);
                    out.u32(reader.u32());
                    out.u32(reader.u32());
                } else {
                    fail(`${where()}: instruction ${hex(op)} is newer than the first version`);
                }
        }
    }
    if (reader.at !== body.length) fail(`function ${index} goes on after its end`);
    return out.bytes();
}

function lowerCode(payload, helpers) {
    const reader = new Reader(payload);
    const out = new Writer();
    const count = reader.u32();
    out.u32(count);
    for (let i = 0; i < count; ++i) out.counted(lowerBody(reader.take(reader.u32()), helpers, i));
    return out.bytes();
}

function lowerModule(module) {
    const reader = new Reader(module);
    const header = reader.take(8);
    if (!Buffer.from(header).equals(Buffer.from([0x00, 0x61, 0x73, 0x6d, 1, 0, 0, 0]))) fail('not a WebAssembly module of version 1');
    const sections = [];
    while (reader.at < module.length) {
        const id = reader.byte();
        sections.push({ id, payload: reader.take(reader.u32()) });
    }
    const out = new Writer();
    out.append(header);
    let helpers = null;
    for (const section of sections) {
        if (section.id > kLastKnownSection) fail(`section ${section.id} is newer than the first version`);
        if (section.id === kSectionType) checkTypes(section.payload);
        if (section.id === kSectionExport) {
            const taken = takeHelperExports(section.payload, ['memmove', 'memset']);
            helpers = taken.helpers;
            section.payload = taken.payload;
        }
        if (section.id === kSectionCode) {
            if (helpers === null) fail('the code comes before the exports');
            section.payload = lowerCode(section.payload, helpers);
        }
        out.push(section.id);
        out.counted(section.payload);
    }
    return out.bytes();
}

const [input, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: node lower-module.mjs IN.wasm OUT.wasm');
    process.exit(2);
}
writeFileSync(output, lowerModule(readFileSync(input)));
