// The page's check against cases and telk-cli test agree, byte for byte, on
// every submission of the running-sum example: the engine grades with the
// same library from the texts the page holds.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { examplesDir, runNative } from './harness.mjs';

const require = createRequire(import.meta.url);
const root = path.resolve(examplesDir, '..');
const createTelkEngine = require(process.env.TELK_ENGINE ?? path.join(root, 'build/web-engine/telk-engine.js'));
const folder = path.join(examplesDir, 'grading/running-sum');
const latin1 = (name) => fs.readFileSync(path.join(folder, name), 'latin1');

test('the page\'s check gives telk-cli test\'s table for every submission', async () => {
  const engine = await createTelkEngine();
  const submissions = fs.readdirSync(folder).filter((name) => /\.(asm|tlk)$/.test(name)).sort();
  assert.ok(submissions.length >= 7);
  for (const name of submissions) {
    const native = runNative(['test', 'running-sum.toml', name], '', folder);
    const page = engine.checkCases('running-sum.toml', latin1('running-sum.toml'), name, latin1(name), {});
    assert.equal(page.error, undefined, name);
    assert.equal(page.table, native.stdout, name);
  }
});
