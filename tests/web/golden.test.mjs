// Every golden replay played inside the browser build, by the replay runner's
// own logic, must come to the frames, stage, score, lives, result and state
// hash at every checkpoint that tests/golden/golden.txt holds: wasm agrees
// with the desktop bit for bit.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';

const kTable = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'golden', 'golden.txt');
// Rows are "FILE key=value ..."; '#' starts a comment line.
const kFiles = readFileSync(kTable, 'utf8').split('\n')
  .filter(line => line.trim() && !line.startsWith('#'))
  .map(line => line.trim().split(/\s+/)[0]);
const kLimitMs = 10 * 60 * 1000;

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

test('every golden replay matches in wasm', { timeout: kLimitMs }, async () => {
  assert.ok(kFiles.length > 0, 'the golden table lists no replay');
  const page = await session.browser.newPage();
  await page.goto(session.url + 'replay.html');
  await page.waitForFunction(() => window.replay.status !== null, null, { timeout: kLimitMs });
  const { lines, status } = await page.evaluate(() => window.replay);
  const report = lines.join('\n');
  for (const file of kFiles) assert.ok(lines.includes(`ok ${file}`), `${file} did not match:\n${report}`);
  assert.equal(status, 0, report);
  console.log(report);
});
