// The score server's board in headless Chromium: the real morvane-scores on
// loopback (SCORES_SERVER, its binary), fed run files made by morvane-replay
// --export (REPLAY_TOOL) from the golden replays. Run by make scores-web-test
// (not by make web-test: it needs the server built). With the browser build
// (make web) the server serves it under /play/: watch plays a run there to
// its verified score, and a record played there is shared to the board.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { endRun, startGame, startInsaneRun } from './browser.mjs';

const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const kServer = process.env.SCORES_SERVER || resolve(kRoot, 'build/tools/scores/morvane-scores');
const kReplayTool = process.env.REPLAY_TOOL || resolve(kRoot, 'build/tools/replay/morvane-replay');
const kWebBuild = resolve(kRoot, process.env.WEB_BUILD || 'build-web');
const kChromium = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const kGolden = resolve(kRoot, 'tests/golden');
// The run file's fixed header; version 2 puts the name's length, then the
// name, after it (src/frame/run_file.h).
const kHeaderBytes = 20;
// Markup in a name, within its 24 characters.
const kMarkup = '<b>x</b><img src=y>&lt;';
const kNoWebBuild = !existsSync(join(kWebBuild, 'index.html')) && 'no browser build: make web';
const kRunLimitMs = 180000;

let work, server, url, browser;

// A golden replay as a run file named `name`.
function runFile(replay, difficulty, name) {
  const out = join(work, `${replay}.run`);
  execFileSync(kReplayTool, [join(kGolden, replay), '--difficulty', String(difficulty), '--export', out]);
  const exported = readFileSync(out);
  const nameBytes = Buffer.from(name, 'utf8');
  return Buffer.concat([exported.subarray(0, kHeaderBytes), Buffer.from([nameBytes.length]), nameBytes,
    exported.subarray(kHeaderBytes + 1 + exported[kHeaderBytes])]);
}

async function submit(file) {
  const answer = await fetch(url + 'api/runs', { method: 'POST', body: file,
    headers: { 'Content-Type': 'application/octet-stream' } });
  assert.equal(answer.status, 201, await answer.clone().text());
  return answer.json();
}

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'morvane-scores-board-'));
  const web = existsSync(join(kWebBuild, 'index.html')) ? ['--web', kWebBuild] : [];
  server = spawn(kServer, ['--port', '0', '--data', join(work, 'data'), ...web], { stdio: ['ignore', 'pipe', 'inherit'] });
  url = await new Promise((done, fail) => {
    let seen = '';
    server.stdout.on('data', chunk => {
      seen += chunk;
      const port = /listening on http:\/\/127\.0\.0\.1:(\d+)\//.exec(seen);
      if (port) done(`http://127.0.0.1:${port[1]}/`);
    });
    server.on('exit', code => fail(new Error(`morvane-scores ended: ${code}`)));
  });
  browser = await chromium.launch({ executablePath: kChromium });
});

after(async () => {
  await browser?.close();
  server?.kill();
  rmSync(work, { recursive: true, force: true });
});

test('the board shows what was submitted, names as text, on a desktop and a phone', async () => {
  const easy = await submit(runFile('normal-easy.replay', 0, kMarkup));
  const insane = await submit(runFile('normal-insane.replay', 3, 'Zoë'));
  for (const viewport of [{ width: 1280, height: 800 }, { width: 375, height: 667 }]) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-loaded=yes]');
    const rows = await page.$$eval('section table tbody tr', trs => trs.map(tr => ({
      board: tr.closest('section').id,
      id: Number(tr.dataset.id),
      cells: [...tr.cells].map(td => td.textContent),
      watch: tr.querySelector('a.watch').getAttribute('href'),
    })));
    assert.equal(rows.length, 2, JSON.stringify(rows));
    const byId = Object.fromEntries(rows.map(r => [r.id, r]));
    for (const [run, board] of [[easy, 'difficulty-0'], [insane, 'difficulty-3']]) {
      const row = byId[run.id];
      assert.equal(row.board, board);
      assert.deepEqual(row.cells.slice(0, 5),
        ['1', run.name, run.score.toLocaleString('en'), String(run.stage), run.result]);
      assert.equal(row.cells[6], '\u2713');
      assert.equal(row.watch, `/play/?run=/api/runs/${run.id}/file`);
    }
    // The markup stayed text: no element was made of it.
    assert.equal(await page.$$eval('td.name *', made => made.length), 0);
    // Nothing runs off the side: the page scrolls only down.
    const [scrollWidth, width] = await page.evaluate(() =>
      [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(scrollWidth <= width, `${scrollWidth} wide in ${width}`);
    await context.close();
  }
});

// The shortest golden run, watched from its row with Q (fast forward) held:
// the page says it ended as the server's own play of it did.
test('watch plays the run in the browser build to its verified score', { skip: kNoWebBuild,
    timeout: kRunLimitMs + 60000 }, async () => {
  const run = await submit(runFile('scripted-normal.replay', 1, 'watcher'));
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-loaded=yes]');
  const link = page.locator(`tr[data-id="${run.id}"] a.watch`);
  const [answer] = await Promise.all([page.waitForNavigation(), link.click()]);
  assert.equal(answer.status(), 200);
  assert.equal(new URL(page.url()).searchParams.get('run'), `/api/runs/${run.id}/file`);
  await page.waitForFunction(() => window.morvane.ready, null, { timeout: 30000 });
  await page.keyboard.press('Space');
  await page.keyboard.down('q');
  await page.waitForSelector('#run-over', { state: 'visible', timeout: kRunLimitMs });
  await page.keyboard.up('q');
  assert.equal(await page.evaluate(() => window.morvane.runOver),
               `${run.result} after ${run.frames} frames, score ${run.score}`);
  await page.close();
});

// A name as typed, with markup, a control character, spaces round it and
// more than 24 characters; and the name the game's rule makes of it.
const kTypedName = '  <b>Zoë</b>\u0007<img src=x onerror=alert(1)>  ';
const kCleanName = '<b>Zoë</b><img src=x one';

test('a record played on the page is shared only when asked, and the board shows it verified',
     { skip: kNoWebBuild, timeout: kRunLimitMs + 60000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 880, height: 480 } });
  const page = await context.newPage();
  const asked = [];
  page.on('request', request => asked.push(request));
  const sent = () => asked.filter(request => request.method() !== 'GET' || /\/api\//.test(request.url()))
                          .map(request => `${request.method()} ${new URL(request.url()).pathname}`);
  await page.goto(url + 'play/');
  await startGame(page);
  await startInsaneRun(page);
  await page.waitForSelector('#share', { state: 'visible', timeout: kRunLimitMs });
  await endRun(page);
  const offered = await page.evaluate(() => window.morvane.share.offered);
  assert.equal(offered.difficulty, 3);
  assert.ok(offered.score > 0, JSON.stringify(offered));
  assert.ok(await page.isVisible('#share-offer'));
  assert.ok(await page.isHidden('#share-no-server'));
  // The offer waits: the record's screen and the title go on, nothing sent.
  const frames = await page.evaluate(() => window.morvane.frameTimes.length);
  await page.waitForFunction(n => window.morvane.frameTimes.length > n + 120, frames, { timeout: 30000 });
  assert.deepEqual(sent(), []);

  await page.fill('#share-name', kTypedName);
  await page.click('#share-send');
  await page.waitForFunction(() => window.morvane.share.answer, null, { timeout: 60000 });
  assert.deepEqual(sent(), ['POST /api/runs']);
  const { status, body } = await page.evaluate(() => window.morvane.share.answer);
  assert.equal(status, 201, JSON.stringify(body));
  assert.deepEqual({ name: body.name, difficulty: body.difficulty, score: body.score, frames: body.frames,
                     result: body.result },
                   { name: kCleanName, difficulty: 3, score: offered.score, frames: offered.frames,
                     result: 'game over' });
  assert.ok((await page.textContent('#share-answer')).includes(`as “${kCleanName}”`));
  // Only the page's own links in the answer; the markup stayed text.
  assert.deepEqual(await page.$$eval('#share *', made => made.map(e => e.tagName).filter(tag =>
      !['H2', 'P', 'DIV', 'LABEL', 'INPUT', 'BUTTON', 'CODE', 'A'].includes(tag))), []);
  const watch = await page.$$eval('#share-answer a', links => links.map(a => a.href));
  assert.deepEqual(watch, [`${url}play/?run=/api/runs/${body.id}/file`, url]);
  assert.ok(await page.isDisabled('#share-send'));

  await page.goto(url);
  await page.waitForSelector('body[data-loaded=yes]');
  const row = page.locator(`section#difficulty-3 tr[data-id="${body.id}"]`);
  assert.deepEqual((await row.locator('td').allTextContents()).slice(1, 3),
                   [kCleanName, offered.score.toLocaleString('en')]);
  assert.equal(await row.locator('td.name *').count(), 0);
  await context.close();
});
