// Builds the one-file page: the template with its style, its script bundled
// with the zip library, the core's WebAssembly module inlined as base64, and
// the reader's module compressed (deflate) and inlined as base64, inert until
// the page opens a file; under a Content-Security-Policy that allows exactly
// that style and that script. The switch list's rows, the outcome texts, the order of the
// request's flags and the sleep fields are read from the module itself, and
// the preview shows the module's documents for the markup's own settings,
// so that a page opened afresh need not make them before it is ready. A
// comment at the top carries the licence of the page and of the zip writer
// inside it. The page is ASCII: every other character is a reference (in
// the style and the script an escape), which lets a browser decode the
// whole file as single bytes, several times faster than text that holds
// even one character beyond ASCII. Same inputs, same bytes.
//
//   node build-page.mjs --core Torvane.wasm --reader TorvaneReader.wasm
//                       --version VERSION --packages DIR
//                       --out Torvane.html [--script FILE] [--without-core]
//
// DIR is where web/package.json's packages are installed (DIR/node_modules):
// esbuild and the zip library come from there. --script bundles another
// entry point instead of src/main.js (the benchmark's floor page);
// --without-core leaves the modules out.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { Core, readCoreTables, startCore } from './src/core-module.js';
import { kOptionBoxes } from './src/option-boxes.js';

const webDir = dirname(fileURLToPath(import.meta.url));

function fail(message) {
    console.error(`build-page: ${message}`);
    process.exit(1);
}

const { values: options } = parseArgs({
    options: {
        core: { type: 'string' },
        reader: { type: 'string' },
        version: { type: 'string' },
        packages: { type: 'string' },
        out: { type: 'string' },
        script: { type: 'string', default: join(webDir, 'src', 'main.js') },
        'without-core': { type: 'boolean', default: false },
    },
});
for (const name of ['core', 'reader', 'version', 'packages', 'out']) {
    if (!options[name]) fail(`--${name} is required`);
}
if (!/^\d+(\.\d+)*$/.test(options.version)) fail(`not a version: ${options.version}`);

const packagesDir = resolve(options.packages);
const packageRequire = createRequire(join(packagesDir, 'package.json'));
const { buildSync } = packageRequire('esbuild');
const { deflateSync } = packageRequire('fflate');

// A style sheet with each character beyond ASCII as its escape, which the
// space after it ends (in a comment, where no escape is read, it changes
// nothing the sheet says).
const asciiStyle = (text) => text.replace(/[^\0-\x7f]/gu, (c) => `\\${c.codePointAt(0).toString(16)} `);

// Markup with each character beyond ASCII as a reference, but for the
// controls U+0080 to U+009F, which a reference cannot give (the parser reads
// &#x80; to &#x9f; as windows-1252) and which stay as they are. The style
// and the script are ASCII already; a reference in the licence's comment
// would be read as it is written.
const asciiMarkup = (text) =>
    text.replace(/[^\0-\x9f]/gu, (c) => `&#x${c.codePointAt(0).toString(16)};`);

const escapeHtml = (text) =>
    text.replace(/[&<>"'\r\n]/g, (c) => `&#${c.charCodeAt(0)};`);
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

function bundle(entry) {
    const result = buildSync({
        entryPoints: [resolve(entry)],
        absWorkingDir: webDir,
        nodePaths: [join(packagesDir, 'node_modules')],
        bundle: true,
        format: 'iife',
        // The oldest browser the page runs in is Safari 14 (iOS 14). esbuild
        // takes it for one without destructuring, for a bug of Safari
        // before 14.1 with an array pattern's rest element ([a, ...rest]):
        // the page has no such pattern (its tests check the script), and
        // the rest of destructuring Safari 14 has.
        target: 'safari14',
        supported: { destructuring: true },
        // Escapes for every character beyond ASCII.
        charset: 'ascii',
        legalComments: 'inline',
        // Minified: the page stays under 300 KB, most of it the module.
        minify: true,
        write: false,
        logLevel: 'error',
    });
    const script = result.outputFiles[0].text;
    if (/<\/script/i.test(script)) fail('the script holds "</script"');
    if (/[^\0-\x7f]/.test(script)) fail('the script holds a character beyond ASCII');
    return script;
}

// The licences the page carries, in a comment before everything else: the
// page's own and that of the zip writer bundled into its script.
function licenceComment() {
    const text = (path) => readFileSync(path, 'utf8').replace(/\r\n/g, '\n').trim();
    const zipWriter = join(packagesDir, 'node_modules', 'fflate');
    const { version } = JSON.parse(readFileSync(join(zipWriter, 'package.json'), 'utf8'));
    const comment = [
        `Torvane ${options.version}`,
        '',
        text(join(webDir, '..', 'LICENSE')),
        '',
        `Its script carries fflate ${version} (https://github.com/101arrowz/fflate):`,
        '',
        text(join(zipWriter, 'LICENSE')),
    ].join('\n');
    if (/<!--|--!?>/.test(comment)) fail('a licence text would end the comment');
    return `<!--\n${comment}\n-->`;
}

const coreBytes = readFileSync(options.core);
const coreExports = startCore(coreBytes);
const { labels, success, failure, flagNames, sleepFields } = readCoreTables(coreExports);
const template = readFileSync(join(webDir, 'page', 'Torvane.html'), 'utf8');
const style = asciiStyle(readFileSync(join(webDir, 'page', 'style.css'), 'utf8'));
const script = bundle(options.script);
const coreText = options['without-core'] ? '' : coreBytes.toString('base64');
const readerText = options['without-core'] ? '' : Buffer.from(deflateSync(readFileSync(options.reader), { level: 9 })).toString('base64');

// The four sleep fields, each with its ▲/▼ and its unit: the first two the
// begin of the sleep window, the last two its end. A field's id is its
// setting's name spelled as ids are (sleepBeginHours: sleep-begin-hours);
// the script reads its range from the field. Under each time stand its
// warnings, hidden until the core warns: one for each field out of its range
// (the field's id and "-warning"), one for a time written as no number.
if (sleepFields.length !== 4) fail(`the core has ${sleepFields.length} sleep fields, not 4`);
const fieldId = (setting) => setting.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`);

// What a field holds, by the end of its setting's name: its unit, shown
// beside it (its accessible name already says it), and what its range
// warning calls its number.
const kFieldKinds = [
    { suffix: 'Hours', unit: '时', number: '小时数' },
    { suffix: 'Minutes', unit: '分', number: '分钟数' },
];
function fieldKind(setting) {
    const kind = kFieldKinds.find(({ suffix }) => setting.endsWith(suffix));
    if (kind === undefined) fail(`no unit for the sleep field ${setting}`);
    return kind;
}

const stepButton = (name, step, arrow, words) =>
    `<button type="button" tabindex="-1" data-step="${step}" disabled aria-label="${escapeHtml(name + words)}">${arrow}</button>`;
const sleepTime = (id, fields) => [
    `        <div class="sleep-time" id="${id}">`,
    '          <div class="sleep-time__fields">',
    ...fields.flatMap(({ setting, text, name, minimum, maximum }) => [
        '            <span class="sleep-field">',
        `              <input type="text" id="${fieldId(setting)}" value="${escapeHtml(text)}" disabled inputmode="numeric" spellcheck="false" aria-label="${escapeHtml(name)}" aria-describedby="sleep-window-off" data-minimum="${minimum}" data-maximum="${maximum}">`,
        `              <span class="stepper">${stepButton(name, 'up', '▲', '加一')}${stepButton(name, 'down', '▼', '减一')}</span>`,
        `              <span class="sleep-field__unit" aria-hidden="true">${fieldKind(setting).unit}</span>`,
        '            </span>',
    ]),
    '          </div>',
    ...fields.map(({ setting, minimum, maximum }) =>
        `          <p class="field-warning" id="${fieldId(setting)}-warning" hidden>${fieldKind(setting).number}应在 ${minimum} 到 ${maximum} 之间。</p>`),
    `          <p class="field-warning sleep-time__unreadable" id="${id}-unreadable" hidden>这个时间超出了数的范围，文件里会写成“1.#INF”或“-1.#IND”，应用读不出它。</p>`,
    '        </div>',
].join('\n');

// The rows, and beside every fifth one but the last a mark, as the window
// marks its list; the grip is what a finger drags a row by.
const kRowsInGroup = 5;
const switchOptions = labels
    .map((label, index) => {
        const mark = (index + 1) % kRowsInGroup === 0 && index + 1 < labels.length
            ? '<span class="switch-row__mark" aria-hidden="true"></span>'
            : '';
        return `        <li role="option" id="switch-row-${index}" data-catalogue-index="${index}" aria-selected="false"><span class="switch-row__label">${escapeHtml(label)}</span><span class="switch-row__grip" aria-hidden="true"></span>${mark}</li>`;
    })
    .join('\n');

// The settings the markup opens with: each box's checked attribute in the
// template, the rows in catalogue order, the fields' starting texts.
function markupSettings() {
    const flags = flagNames.map((name) => {
        if (!Object.prototype.hasOwnProperty.call(kOptionBoxes, name)) fail(`no box decides ${name}`);
        const box = template.match(new RegExp(`<input\\b[^>]*\\bid="${kOptionBoxes[name]}"[^>]*>`));
        if (box === null) fail(`the template has no box ${kOptionBoxes[name]}`);
        return /\schecked[\s>]/.test(box[0]);
    });
    return {
        flags,
        switchOrder: Uint8Array.from(labels, (_, index) => index),
        sleepTexts: sleepFields.map(({ text }) => Buffer.from(text, 'ascii')),
    };
}

// A document's bytes as the preview's text, a character for each byte as
// the script shows them, written so that the HTML parser reads back exactly
// those: & and < as references, and CR too (the parser makes a bare one a
// line feed); a first line break doubled (it drops one right after <pre>).
// A zero byte no markup gives back.
const kPreviewReferences = { '&': '&amp;', '<': '&lt;', '\r': '&#13;' };
function previewMarkup(fileName, bytes) {
    const text = Buffer.from(bytes).toString('latin1');
    if (text.includes('\0')) fail(`${fileName} holds a zero byte, which the preview cannot show`);
    const escaped = text.replace(/[&<\r]/g, (c) => kPreviewReferences[c]);
    return text.startsWith('\n') ? `\n${escaped}` : escaped;
}

// The preview: for each document in write order its region, named by its
// file, with a button that saves it alone and its text for the markup's
// settings. The markup shows no warning beside the sleep fields, so those
// settings must give none.
const initialSettings = markupSettings();
const initialCore = new Core(coreExports);
const initialWarnings = initialCore.sleepWarnings(initialSettings);
if ([...initialWarnings.outsideRange, ...initialWarnings.unreadable, initialWarnings.beginIsEnd].some((warned) => warned)) {
    fail('the core warns of the sleep fields\' starting texts');
}
const previews = initialCore.buildDocuments(initialSettings).map(({ fileName, bytes }) => {
    const id = `document-${fileName.replace(/\.plist$/, '').toLowerCase()}`;
    const name = escapeHtml(fileName);
    return [
        `  <section class="document" aria-labelledby="${id}">`,
        `    <div class="document__head"><h3 id="${id}">${name}</h3><button type="button" disabled data-save="${name}" aria-label="单独保存 ${name}">单独保存</button></div>`,
        `    <pre data-preview="${name}" tabindex="0">${previewMarkup(fileName, bytes)}</pre>`,
        '  </section>',
    ].join('\n');
}).join('\n');

// The modules need the policy's leave to compile WebAssembly: browsers that
// know 'wasm-unsafe-eval' take it from that keyword, and Safari before 16,
// which does not, only from 'unsafe-eval'. What else 'unsafe-eval' allows
// every browser, eval and new Function of a text, the page never does; and
// for a text to get there, a script would have to run first, while no
// script runs but the page's own (its hash: no other inline script, no
// script from anywhere, no event handler attribute), the page writes what it
// reads from files only as text (textContent, never markup), and it reaches
// no address to send anything to.
const contentSecurityPolicy = [
    "default-src 'none'",
    `script-src ${sha256(script)} 'wasm-unsafe-eval' 'unsafe-eval'`,
    `style-src ${sha256(style)}`,
    "base-uri 'none'",
    "form-action 'none'",
].join('; ');

const fills = {
    licence: licenceComment(),
    'content-security-policy': contentSecurityPolicy,
    title: escapeHtml(`生成配置文件 - Torvane ${options.version} by Quorvash`),
    heading: escapeHtml(`Torvane ${options.version} by Quorvash`),
    style,
    'switch-options': switchOptions,
    'success-message': escapeHtml(success),
    'failure-message': escapeHtml(failure),
    'flag-order': escapeHtml(flagNames.join(' ')),
    'sleep-begin': sleepTime('sleep-begin', sleepFields.slice(0, 2)),
    'sleep-end': sleepTime('sleep-end', sleepFields.slice(2)),
    previews,
    'core-module': coreText,
    'reader-module': readerText,
    script,
};

const page = template.replace(/\{\{([a-z-]+)\}\}/g, (placeholder, name) => {
    if (!(name in fills)) fail(`the template names an unknown part: ${placeholder}`);
    return fills[name];
});
for (const name of Object.keys(fills)) {
    if (!template.includes(`{{${name}}}`)) fail(`the template lacks {{${name}}}`);
}

mkdirSync(dirname(resolve(options.out)), { recursive: true });
writeFileSync(options.out, asciiMarkup(page));
