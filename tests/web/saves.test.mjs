// Saved files live in the page's IndexedDB: a record made in one visit is
// there in the next, and a save the browser refuses is shown on the page
// while play goes on.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { newGamePage, openBrowser, startGame, tap } from './browser.mjs';

const kSaves = '/saves/morvane/';
// Insane (two steps right of Normal) ends a run quickly, usually with a kill.
const kInsane = 3;
const kRunLimitMs = 180000;

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

function savedFiles(page) {
  return page.evaluate(folder => {
    const files = {};
    for (const name of Module.FS.readdir(folder))
      if (!name.startsWith('.')) files[name] = Array.from(Module.FS.readFile(folder + name));
    return files;
  }, kSaves);
}

test('a record saved in one visit is read back in the next', { timeout: kRunLimitMs + 60000 }, async () => {
  const page = await newGamePage(session);
  await startGame(page);
  await tap(page, 'ArrowRight');
  await tap(page, 'ArrowRight');
  await tap(page, 'z');
  // Firing straight up the road until the last tank is lost.
  await page.keyboard.down('z');
  await page.keyboard.down('ArrowUp');
  await page.waitForFunction(({ folder, name }) => Module.FS.readdir(folder).includes(name),
                             { folder: kSaves, name: `score${kInsane}.dat` },
                             { timeout: kRunLimitMs, polling: 500 });
  await page.keyboard.up('ArrowUp');
  await page.keyboard.up('z');
  // The score file shows before the folder's last flush has returned.
  await page.waitForTimeout(1000);
  const saved = await savedFiles(page);
  const score = Number(String.fromCharCode(...saved[`score${kInsane}.dat`]));
  assert.ok(score > 0, 'the run scored nothing');
  assert.ok(saved[`replay${kInsane}.dat`], 'the record came without its replay');

  await page.reload();
  await startGame(page, { firstVisit: false });
  assert.deepEqual(await savedFiles(page), saved);
});

test('a save the browser refuses is shown, and play goes on', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  // From here on IndexedDB refuses every write, as when storage is full.
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('storage is full', 'QuotaExceededError'); };
  });
  await tap(page, 'z');  // the first run saves the stage reached
  await page.waitForFunction(() => !document.getElementById('problem').hidden, null, { timeout: 30000 });
  const problem = await page.textContent('#problem');
  assert.match(problem, /Could not save.*storage is full/);
  const frames = await page.evaluate(() => window.morvane.frameTimes.length);
  await page.waitForFunction(n => window.morvane.frameTimes.length > n + 60, frames, { timeout: 30000 });
});
