// The downloaded zips, read by Python's zipfile rather than by the library
// that wrote them: one Python process answers for the whole test file.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

import { kFileNames } from './reference.mjs';

const readerScript = fileURLToPath(new URL('read_zip.py', import.meta.url));

let reader = null;
function startReader() {
    const child = spawn('python3', [readerScript], { stdio: ['pipe', 'pipe', 'inherit'] });
    child.unref();
    child.stdin.unref?.();
    child.stdout.unref?.();
    const waiting = [];
    createInterface({ input: child.stdout }).on('line', (line) => waiting.shift()?.(line));
    return {
        ask(path) {
            return new Promise((resolve) => {
                waiting.push(resolve);
                child.stdin.write(`${path}\n`);
            });
        },
    };
}

// → [{ name, size, time, attributes, system, method, bytes }]
export async function readZipBytes(bytes) {
    reader ??= startReader();
    const folder = mkdtempSync(join(tmpdir(), 'torvane-zip-'));
    try {
        const path = join(folder, 'download.zip');
        writeFileSync(path, bytes);
        const answer = JSON.parse(await reader.ask(path));
        if (answer.error !== undefined) throw new Error(`the zip cannot be read: ${answer.error}`);
        return answer.entries.map(({ hex, ...entry }) => ({ ...entry, bytes: Buffer.from(hex, 'hex') }));
    } finally {
        rmSync(folder, { recursive: true });
    }
}

const kZipName = 'kBatteryDoctorPro.zip';
const kZipFolder = 'kBatteryDoctorPro/';

// The three files of a downloaded kBatteryDoctorPro.zip, in write order,
// once the download is seen to hold the folder kBatteryDoctorPro/ with
// exactly those files.
export async function documentsOfDownload(download) {
    assert.equal(download.name, kZipName);
    const entries = await readZipBytes(download.bytes);
    assert.deepEqual(entries.map((entry) => entry.name), [kZipFolder, ...kFileNames.map((name) => kZipFolder + name)]);
    return entries.slice(1).map((entry) => entry.bytes);
}
