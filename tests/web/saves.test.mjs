// Saved files live in the page's IndexedDB: a record made in one visit is
// there in the next, and a save the browser refuses is shown on the page
// while play goes on. A record made on a page no score server serves says
// sharing needs one, and sends nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { endRun, newGamePage, openBrowser, startGame, startInsaneRun, tap } from './browser.mjs';

const kSaves = '/saves/morvane/';
// startInsaneRun's difficulty.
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
  const asked = [];
  const page = await newGamePage(session, page => page.on('request', request => asked.push(request)));
  await startGame(page);
  await startInsaneRun(page);
  await page.waitForFunction(({ folder, name }) => Module.FS.readdir(folder).includes(name),
                             { folder: kSaves, name: `score${kInsane}.dat` },
                             { timeout: kRunLimitMs, polling: 500 });
  await endRun(page);
  // The score file shows before the folder's last flush has returned.
  await page.waitForTimeout(1000);
  const saved = await savedFiles(page);
  const score = Number(String.fromCharCode(...saved[`score${kInsane}.dat`]));
  assert.ok(score > 0, 'the run scored nothing');
  assert.ok(saved[`replay${kInsane}.dat`], 'the record came without its replay');
  // The offer names the record, says sharing needs the score server, and
  // has nothing to send with.
  await page.waitForSelector('#share', { state: 'visible', timeout: 10000 });
  const offered = await page.evaluate(() => window.morvane.share.offered);
  assert.equal(offered.difficulty, kInsane);
  assert.equal(offered.score, score);
  assert.ok(await page.isVisible('#share-no-server'));
  assert.ok(await page.isHidden('#share-offer'));
  assert.deepEqual(asked.filter(request => request.method() !== 'GET' || /\/api\//.test(request.url()))
                        .map(request => `${request.method()} ${request.url()}`), []);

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
