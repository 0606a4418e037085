// index.html?run=URL plays the run file at URL. A golden run, exported as a
// run file by the desktop build's morvane-replay and served beside the page,
// plays to its row's frames, result and score; a link to another site, or a
// file the game cannot watch, is refused with its reason on the page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { newGamePage, openBrowser, startGame, tap } from './browser.mjs';

const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const kGolden = join(kRoot, 'tests', 'golden');
const kReplayTool = process.env.REPLAY_TOOL || join(kRoot, 'build', 'tools', 'replay', 'morvane-replay');
// The shortest golden run that ends by itself, so the test stays short.
const kFile = 'scripted-normal.replay';
const kResults = ['abandoned', 'game over', 'completed'];
const kRunLimitMs = 180000;

// The golden table's row for kFile, as { d: '1', frames: '1323', ... }.
function goldenRow() {
  const line = readFileSync(join(kGolden, 'golden.txt'), 'utf8').split('\n')
    .find(text => text.startsWith(kFile + ' '));
  assert.ok(line, `the golden table has no row for ${kFile}`);
  return Object.fromEntries(line.trim().split(/\s+/).slice(1).map(word => word.split('=')));
}

// The run file morvane-replay exports from the bare replay and its row's setup.
function exportRunFile(row) {
  assert.ok(existsSync(kReplayTool), `no ${kReplayTool}: make web-test builds it (REPLAY_TOOL names another)`);
  assert.equal(row.select, '0', 'the row is a run from stage 1');
  const folder = mkdtempSync(join(tmpdir(), 'morvane-watch-'));
  try {
    const out = join(folder, 'golden.run');
    execFileSync(kReplayTool, [join(kGolden, kFile), '--difficulty', row.d, '--export', out], { stdio: 'pipe' });
    return readFileSync(out);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const row = goldenRow();
const runFile = exportRunFile(row);
const kTruncatedFrames = 1000;
const kOversizedBytes = 300000;
// As the score server will serve a run: a path of its own, no file name.
const made = new Map([
  ['/api/runs/1/file', runFile],
  ['/runs/truncated.run', runFile.subarray(0, runFile.length - (Number(row.frames) - kTruncatedFrames))],
  ['/runs/bare.replay', readFileSync(join(kGolden, kFile))],
  // More than the longest run file (its name at the most) can be.
  ['/runs/oversized.run', Buffer.concat([runFile, Buffer.alloc(kOversizedBytes)])],
]);

let session;
before(async () => { session = await openBrowser(made); });
after(async () => { await session.close(); });

// Where the page's links to play lead: the page itself, without ?run=.
async function playLinks(page) {
  return page.evaluate(() => [...new Set([...document.querySelectorAll('a.play')].map(link => link.href))]);
}

test('a run given by URL plays to its golden score, then offers to watch again or play',
     { timeout: kRunLimitMs + 60000 }, async () => {
  const page = await newGamePage(session, () => {}, '?run=api/runs/1/file');
  await startGame(page, { firstVisit: false });
  // The page leaves a watched run's keys to the game: P pauses it, and again
  // goes on.
  const canvas = page.locator('#canvas');
  await tap(page, 'p');
  const paused = await canvas.screenshot();
  await page.waitForTimeout(1000);
  assert.ok(paused.equals(await canvas.screenshot()), 'P did not pause the watched run');
  await tap(page, 'p');
  await page.waitForTimeout(1000);
  assert.ok(!paused.equals(await canvas.screenshot()), 'the watched run stayed paused');
  // Fast forward, held on the game's own key; it never changes a run.
  await page.keyboard.down('q');
  await page.waitForSelector('#run-over', { state: 'visible', timeout: kRunLimitMs });
  await page.keyboard.up('q');
  const expected = `${kResults[row.result]} after ${row.frames} frames, score ${row.score}`;
  assert.equal(await page.evaluate(() => window.morvane.runOver), expected);
  assert.equal(await page.textContent('#run-over-what'), `The run is over: ${expected}.`);
  assert.deepEqual(await playLinks(page), [session.url]);

  const reloaded = page.waitForEvent('load');
  await page.click('#watch-again');
  await reloaded;
  await page.waitForFunction(() => window.morvane.ready, null, { timeout: 30000 });
  assert.ok(page.url().endsWith('?run=api/runs/1/file'), page.url());
  assert.equal(await page.textContent('#start'), 'Click or press a key to watch the run');
  assert.ok(await page.isHidden('#run-over'));
});

test('a link the page must not follow, or a file the game cannot watch, says why', async () => {
  const port = new URL(session.url).port;
  const cases = [
    { name: 'another site', run: `http://localhost:${port}/api/runs/1/file`, fetched: false,
      says: /^only a run file from this site can be watched here/ },
    { name: 'another site, without its scheme', run: `//localhost:${port}/api/runs/1/file`, fetched: false,
      says: /^only a run file from this site/ },
    { name: 'a missing file', run: 'runs/missing.run', fetched: true,
      says: /^could not fetch the run file: the site answered 404/ },
    // The game's own refusal, of a file fetched by its whole address.
    { name: 'a truncated run file', run: `${session.url}runs/truncated.run`, fetched: true,
      says: new RegExp(`^truncated: ${kTruncatedFrames} of ${row.frames} frames$`) },
    // A bare replay needs a difficulty and start no link gives. Its 216,000
    // bytes fit under a run file with the longest name, so the game refuses it.
    { name: 'a bare replay', run: '/runs/bare.replay', fetched: true, says: /^not a run file$/ },
    { name: 'a file past a run file\'s size', run: '/runs/oversized.run', fetched: true,
      says: /^not a run file: larger than the \d+ bytes a run file can hold$/ },
    { name: 'a page, not a run file', run: 'index.html', fetched: true, says: /^not a run file$/ },
  ];
  for (const c of cases) {
    const asked = [];
    const page = await newGamePage(session, page => page.on('request', request => asked.push(request.url())),
                                   '?run=' + encodeURIComponent(c.run));
    await page.waitForSelector('#unwatchable', { state: 'visible', timeout: 30000 });
    assert.match(await page.textContent('#unwatchable-why'), c.says, c.name);
    assert.ok(await page.isHidden('#start'), c.name);
    assert.deepEqual(await playLinks(page), [session.url], c.name);
    const fetched = asked.some(url => url.startsWith(new URL(c.run, session.url).href));
    assert.equal(fetched, c.fetched, `${c.name}: ${asked.join(' ')}`);
    // The game never started: no frame was shown.
    assert.equal(await page.evaluate(() => window.morvane.frameTimes.length), 0, c.name);
    await page.context().close();
  }
});
