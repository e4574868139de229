// What leaves the page: the zip of the three documents, each document alone,
// as a download or through the browser's share menu, and the status line
// that says where the files go on the device.

// Unpacked in /var/mobile/Library, the zip's folder is the one the app
// reads its settings from.
export const kZipName = 'kBatteryDoctorPro.zip';
const kFolderName = 'kBatteryDoctorPro';

// Every entry carries the same time, so the same settings give the same
// zip: the first time a zip can hold (local time, as zip stores it).
const kEntryTime = new Date(1980, 0, 1, 0, 0, 0);
const kUnix = 3;
const kFileAttributes = 0o100644 << 16;
const kFolderAttributes = ((0o40755 << 16) | 0x10) >>> 0;

// documents: [{ fileName, bytes }] in write order. The folder comes first,
// then the files in that order, stored as they are. → a promise of the bytes.
export async function zipDocuments(documents) {
    // Imported here rather than at the top: the zip library's set-up (its
    // compression tables) then runs at the first zip, not while the page
    // starts.
    const { zipSync } = await import('./zip-library.js');
    const entry = (attrs) => ({ level: 0, mtime: kEntryTime, os: kUnix, attrs });
    const folder = {};
    for (const { fileName, bytes } of documents) folder[fileName] = [bytes, entry(kFileAttributes)];
    return zipSync({ [kFolderName]: [folder, entry(kFolderAttributes)] });
}

// Hands bytes to the browser as a download under the given name.
export function saveBytes(fileName, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // Some browsers read the address only after the click has returned.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// Whether the browser shares files like this one (Safari on iOS 15 and
// later, some others): navigator.canShare with files.
export function canShareFile(fileName, type) {
    try {
        return typeof navigator.canShare === 'function' && typeof navigator.share === 'function' &&
            navigator.canShare({ files: [new File([], fileName, { type })] });
    } catch {
        return false;
    }
}

// Hands bytes to the browser's share menu as a file. → whether it was
// shared; the user closing the menu is no failure.
export async function shareBytes(fileName, bytes, type) {
    try {
        await navigator.share({ files: [new File([bytes], fileName, { type })] });
        return true;
    } catch (error) {
        if (error?.name === 'AbortError') return false;
        throw error;
    }
}

export function showStatus(status, text, isFailure) {
    status.replaceChildren(...text.split(/\r?\n/).map((line) => {
        const part = document.createElement('span');
        part.textContent = line;
        return part;
    }));
    status.classList.toggle('status--failure', isFailure);
}
