// Where the web tests find the built page, the native reference tool and the
// npm packages, and where they keep their browsers' state: all of it
// inside the build tree.
import { mkdirSync, mkdtempSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const rootDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const buildDir = process.env.TORVANE_WEB_BUILD ?? join(rootDir, 'build', 'web');
export const pagePath = join(buildDir, 'web', 'Torvane.html');
export const pageUrl = pathToFileURL(pagePath).href;
// The core's WebAssembly module the page is built with, and the reader's.
export const corePath = join(buildDir, 'web', 'Torvane.wasm');
export const readerPath = join(buildDir, 'web', 'TorvaneReader.wasm');
export const referenceTool = join(buildDir, 'tests', 'web', 'reference_documents');
// The modules' reading of decimal numbers, in a module of its own, and the
// native core's, as a tool.
export const nearestDoubleModulePath = join(buildDir, 'web', 'NearestDouble.wasm');
export const nearestDoublesTool = join(buildDir, 'tests', 'web', 'nearest_doubles');

// The packages of web/package.json (esbuild) and of tests/web/package.json
// (the browser driver), each installed by the build into the build tree.
export const pageRequire = createRequire(join(buildDir, 'web', 'packages', 'package.json'));
export const testRequire = createRequire(join(buildDir, 'tests', 'web', 'packages', 'package.json'));

// A fresh folder for one browser's profile, home or downloads.
export function stateFolder(name) {
    const parent = join(buildDir, 'test-state');
    mkdirSync(parent, { recursive: true });
    return mkdtempSync(join(parent, `${name}-`));
}

export function subfolder(parent, name) {
    const folder = join(parent, name);
    mkdirSync(folder, { recursive: true });
    return folder;
}
