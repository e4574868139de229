// Files for the page to open, made at test time by the field's own tools
// rather than by the page's: Python's plistlib writes binary property lists,
// its zipfile the zips (stored or deflated, with any names).
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { stateFolder } from './environment.mjs';

function python(program, input) {
    return execFileSync('python3', ['-c', program], { input, maxBuffer: 1 << 26 });
}

// An XML property list as plistlib writes it in binary.
export function binaryPlist(xml) {
    return python('import plistlib, sys; sys.stdout.buffer.write(plistlib.dumps(plistlib.loads(sys.stdin.buffer.read()), fmt=plistlib.FMT_BINARY))', xml);
}

// A zip of entries [{ name, bytes }] in order, deflated unless stored is set.
export function zipOf(entries, { stored = false } = {}) {
    const program = `
import io, json, sys, zipfile
out = io.BytesIO()
with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED if ${stored ? 'True' : 'False'} else zipfile.ZIP_DEFLATED) as archive:
    for entry in json.load(sys.stdin):
        archive.writestr(entry["name"], bytes.fromhex(entry["hex"]))
sys.stdout.buffer.write(out.getvalue())`;
    return python(program, JSON.stringify(entries.map(({ name, bytes }) => ({ name, hex: Buffer.from(bytes).toString('hex') }))));
}

// A binary property list whose root array holds itself.
export function cyclicBinaryPlist() {
    const trailer = Buffer.alloc(32);
    trailer[6] = 1; // offset size
    trailer[7] = 1; // reference size
    trailer.writeBigUInt64BE(1n, 8); // one object
    trailer.writeBigUInt64BE(0n, 16); // the root is object 0
    trailer.writeBigUInt64BE(10n, 24); // the offset table starts at byte 10
    return Buffer.concat([Buffer.from('bplist00'), Buffer.from([0xa1, 0x00]), Buffer.from([8]), trailer]);
}

// Writes files into a fresh folder: → their paths, in order.
export function writeFiles(name, files) {
    const folder = stateFolder(name);
    return files.map((file) => {
        const path = join(folder, file.name);
        mkdirSync(join(path, '..'), { recursive: true });
        writeFileSync(path, file.bytes);
        return path;
    });
}
