// The same commit gives the same Torvane.html wherever it is built: a copy
// of the checkout at another place and depth, built in a tree of its own
// with a wasm-opt on the PATH (clang runs binaryen's by itself when it finds
// one), must give the bytes of the page the tests run against.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { pagePath, rootDir, stateFolder } from './support/environment.mjs';

test('a second build from a copy elsewhere gives the same page, byte for byte', (t) => {
    const work = stateFolder('reproduce');
    try {
        const copy = join(work, 'another', 'folder', 'torvane-checkout');
        mkdirSync(copy, { recursive: true });
        // The files git knows and the new ones it does not ignore, as they are now.
        const files = execFileSync('git', ['ls-files', '-z', '--cached', '--others', '--exclude-standard'], { cwd: rootDir })
            .toString().split('\0').filter((file) => file !== '');
        execFileSync('tar', ['--null', '--ignore-failed-read', '-cf', join(work, 'snapshot.tar'), '-T', '-'], { cwd: rootDir, input: files.join('\0') });
        execFileSync('tar', ['-xf', join(work, 'snapshot.tar'), '-C', copy]);

        // A wasm-opt that only leaves a mark when it runs.
        const tools = join(work, 'tools');
        const ran = join(work, 'wasm-opt-ran');
        mkdirSync(tools);
        writeFileSync(join(tools, 'wasm-opt'), `#!/bin/sh\ntouch '${ran}'\n`, { mode: 0o755 });
        const env = { ...process.env, PATH: `${tools}:${process.env.PATH}` };

        const tree = join(copy, 'build', 'elsewhere');
        execFileSync('cmake', ['-S', copy, '-B', tree, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release', '-DTORVANE_WEB=ON'], { stdio: 'ignore', env });
        execFileSync('cmake', ['--build', tree, '--target', 'web_page', '-j', '1'], { stdio: 'ignore', env });
        assert.ok(!existsSync(ran), 'the build ran the wasm-opt it found on the PATH');

        const here = readFileSync(pagePath);
        const there = readFileSync(join(tree, 'web', 'Torvane.html'));
        t.diagnostic(`Torvane.html: ${here.length} bytes`);
        assert.ok(here.equals(there), `the pages differ (${here.length} and ${there.length} bytes); is ${pagePath} built from the checkout as it is now?`);
    } finally {
        rmSync(work, { recursive: true, force: true });
    }
});
