// Opening the settings files a user already has: any of the three files (XML
// or binary property lists, under any name) or kBatteryDoctorPro.zip as the
// page saves it, several at once, from the file chooser or a drop. The
// reader's module reads each file; this part finds the files, unpacks a zip
// within limits, and words the outcome. A file is known by what it holds: a
// zip by its signature, anything else goes to the reader.
import { SettingsReader, moduleBytes, startCore } from './core-module.js';
import { inflateSync, unzipSync } from './zip-library.js';

// The three files, by the names a zip holds them under: in the folder the
// page's zip has, or at its top.
const kFileNames = ['PanelOrder.plist', 'PanelSetting.plist', 'IntelligenceSetting.plist'];
const kZipFolder = 'kBatteryDoctorPro/';

// A zip of the page holds 4 entries and some 2 KB. Larger ones are read up
// to these limits; an entry's unpacked size is checked, as the zip declares
// it, before anything is unpacked, and unpacking stops at that size.
const kMaxZipBytes = 8 * 1024 * 1024;
const kMaxZipEntries = 256;

const kZipSignatures = [[0x50, 0x4b, 0x03, 0x04], [0x50, 0x4b, 0x05, 0x06]];

class Refusal extends Error {}

// The reader's module, carried in the page compressed and compiled only
// here, at the first open. flagCount and sleepFieldCount are the core's.
export function startReader(base64, flagCount, sleepFieldCount) {
    return new SettingsReader(startCore(inflateSync(moduleBytes(base64))), flagCount, sleepFieldCount);
}

const kilobytes = (bytes) => `${Math.floor(bytes / 1024)} KB`;

// The first `count` bytes of a file (a Blob), through FileReader, which
// Safari 14 has (Blob.arrayBuffer came in 14.1).
function readBytes(file, count) {
    return new Promise((resolve, reject) => {
        const reader = new FileReader();
        reader.onload = () => resolve(new Uint8Array(reader.result));
        reader.onerror = () => reject(new Refusal('无法读取这个文件'));
        reader.readAsArrayBuffer(file.slice(0, count));
    });
}

function isZip(bytes) {
    return kZipSignatures.some((signature) => signature.every((byte, i) => bytes[i] === byte));
}

// The three files in a zip, in the zip's order: [{ name, bytes }], and a
// note for each other file it holds.
function unpack(bytes, sizeLimit) {
    if (bytes.length > kMaxZipBytes) throw new Refusal(`压缩包超过 ${kilobytes(kMaxZipBytes)}，不是本页面生成的压缩包`);
    const names = [];
    const notes = [];
    let entries = 0;
    let unpacked;
    try {
        unpacked = unzipSync(bytes, {
            filter(entry) {
                if (++entries > kMaxZipEntries) throw new Refusal(`压缩包中的文件超过 ${kMaxZipEntries} 个，不是本页面生成的压缩包`);
                if (entry.name.endsWith('/')) return false;
                const wanted = kFileNames.some((name) => entry.name === name || entry.name === kZipFolder + name);
                if (!wanted) {
                    notes.push(`跳过了压缩包中的“${entry.name}”：只读取 kBatteryDoctorPro 文件夹中或压缩包最上层的 ${kFileNames.join('、')}`);
                    return false;
                }
                if (entry.originalSize > sizeLimit) throw new Refusal(`压缩包中的“${entry.name}”解压后超过 ${kilobytes(sizeLimit)}，不是本程序的配置文件`);
                if (entry.compression !== 0 && entry.compression !== 8) throw new Refusal(`压缩包中的“${entry.name}”用了不支持的压缩方式`);
                names.push(entry.name);
                return true;
            },
        });
    } catch (error) {
        if (error instanceof Refusal) throw error;
        throw new Refusal('不是完好的 zip 压缩包，可能不完整或已损坏');
    }
    if (names.length === 0) throw new Refusal(`压缩包中没有 ${kFileNames.join('、')} 中的任何一个`);
    return { files: names.map((name) => ({ name, bytes: unpacked[name] })), notes };
}

// Reads every file: → { read: [{ label, reading }] in order, notes:
// [{ label, text }], refused: [{ label, reason }] }. A label names a file
// for the user: its name, or the zip's name and the entry's.
export async function readFiles(files, reader) {
    const sizeLimit = reader.sizeLimit;
    const outcome = { read: [], notes: [], refused: [] };
    const readOne = (label, bytes) => {
        const reading = reader.read(bytes);
        if (reading.refusal !== undefined) {
            outcome.refused.push({ label, reason: reading.refusal });
        } else {
            outcome.read.push({ label, reading });
            for (const text of reading.notes) outcome.notes.push({ label, text });
        }
    };
    for (const file of files) {
        try {
            // A file beyond the reader's limit is refused for its size: one
            // byte more than the limit says so.
            const head = await readBytes(file, sizeLimit + 1);
            if (!isZip(head)) {
                readOne(file.name, head);
                continue;
            }
            const { files: inside, notes } = unpack(await readBytes(file, kMaxZipBytes + 1), sizeLimit);
            for (const text of notes) outcome.notes.push({ label: file.name, text });
            for (const entry of inside) readOne(`${file.name} 中的 ${entry.name}`, entry.bytes);
        } catch (error) {
            if (!(error instanceof Refusal)) throw error;
            outcome.refused.push({ label: file.name, reason: error.message });
        }
    }
    return outcome;
}
