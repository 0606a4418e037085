// The page loads, shows the title, and Z starts a run whose play field shows.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { litCounts, newGamePage, openBrowser, startGame, tap } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const kWholeScreen = [0, 0, 640, 480];
// The run's picture: the play field on the left, the panel on the right.
const kPlayField = [0, 0, 480, 480];
const kPanel = [480, 0, 640, 480];

test('the title shows, Z starts a run on a lit play field, and frames end 17 ms apart', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  assert.ok(await page.evaluate(() => window.morvane.started), 'the start cover stayed');
  // Some frames into the title.
  const shown = await page.evaluate(() => window.morvane.frameTimes.length);
  await page.waitForFunction(n => window.morvane.frameTimes.length > n + 30, shown, { timeout: 30000 });
  const [title] = await litCounts(page, [kWholeScreen]);
  assert.ok(title > 640 * 480 / 10, `the title is nearly black: ${title} pixels lit`);

  await page.keyboard.down('z');
  await page.waitForTimeout(200);
  await page.keyboard.up('z');
  await page.waitForFunction(() => window.morvane.frameTimes.length > 240, null, { timeout: 30000 });
  const [field, panel] = await litCounts(page, [kPlayField, kPanel]);
  assert.ok(field > 480 * 480 * 9 / 10, `the play field is not showing: ${field} pixels lit`);
  assert.ok(panel > 160 * 480 / 2, `the panel is not showing: ${panel} pixels lit`);
  await page.screenshot({ path: `${process.env.WEB_SHOTS || '/tmp'}/morvane-play.png` });
  // Frames end at least 17 of the kit's whole milliseconds apart, so more
  // than 16 ms on the page's clock (read to about 0.1 ms); a kit clock that
  // ran fast would run the game fast.
  const closest = await page.evaluate(() => window.morvane.closestFrameEndsMs);
  assert.ok(closest > 15.8 && closest < 50, `frames ended ${closest} ms apart`);
});

test('a run pauses while the game has not the focus, and goes on with it', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  await tap(page, 'z');
  await page.waitForTimeout(1500);
  const canvas = page.locator('#canvas');
  await page.focus('#full');
  await page.waitForTimeout(500);
  const paused = await canvas.screenshot();
  await page.waitForTimeout(1000);
  assert.ok(paused.equals(await canvas.screenshot()), 'the run went on without the focus');
  await canvas.click();
  await page.waitForTimeout(1000);
  assert.ok(!paused.equals(await canvas.screenshot()), 'the run stayed paused with the focus back');
});

// A key let go elsewhere in the page never reaches the game's canvas. Were
// Down still held there, the first of the later presses would do nothing and
// the cursor would stop on OPTIONS, not END.
test('a key let go while the game had not the focus is let go in the game', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  await page.keyboard.down('ArrowDown');  // START to REPLAY
  await page.waitForTimeout(150);
  await page.focus('#full');
  await page.keyboard.up('ArrowDown');
  await page.locator('#canvas').click();
  for (let row = 0; row < 4; row++) await tap(page, 'ArrowDown');
  await tap(page, 'z');
  await page.waitForSelector('#ended', { state: 'visible', timeout: 10000 });
});

test('END on the title ends the game with an offer to play again', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  await tap(page, 'ArrowUp');  // from START round to END, the last row
  await tap(page, 'z');
  await page.waitForSelector('#ended', { state: 'visible', timeout: 10000 });
  await page.click('#again');
  await startGame(page);
  assert.ok(await page.isHidden('#ended'));
});

test('the title music, rendered to OGG, loads and the sound starts with the first key', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  await page.waitForTimeout(1000);
  const { lines, audio } = await page.evaluate(() => ({
    lines: window.morvane.lines,
    audio: Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state,
  }));
  assert.deepEqual(lines.filter(line => /music|no sound/.test(line)), []);
  assert.equal(audio, 'running');
});

// The list beside the picture names the keys bound now: the defaults first,
// then, after the pause and fast forward are rebound in OPTIONS, the new
// keys; fast forward off Q no longer charges the bomb.
test('the page lists the keys bound now and follows a rebinding', async () => {
  const page = await newGamePage(session);
  await startGame(page);
  await page.waitForFunction(() => window.morvane.keys, null, { timeout: 10000 });
  const list = () => page.evaluate(() => Object.fromEntries(
      ['key-move', 'key-fire', 'key-bomb', 'key-fast', 'key-fast-what', 'key-pause'].map(
          id => [id, document.getElementById(id).textContent])));
  assert.deepEqual(await list(), {
    'key-move': 'Arrow keys',
    'key-fire': 'Z',
    'key-bomb': 'X (or C, A, S, D, Q, W)',
    'key-fast': 'hold Q',
    'key-fast-what': 'fast-forward; in a run Q also charges the bomb',
    'key-pause': 'P',
  });
  // OPTIONS, fifth on the title; its PAUSE row is eleventh, FAST FORWARD
  // tenth. Fire on a key's row, then the new key.
  for (let row = 0; row < 4; row++) await tap(page, 'ArrowDown');
  await tap(page, 'z');
  for (let row = 0; row < 10; row++) await tap(page, 'ArrowDown');
  await tap(page, 'z');
  await tap(page, 'o');
  await tap(page, 'ArrowUp');
  await tap(page, 'z');
  await tap(page, 'e');
  await page.waitForFunction(() => document.getElementById('key-pause').textContent === 'O', null,
                             { timeout: 10000 });
  const rebound = await list();
  assert.equal(rebound['key-fast'], 'hold E');
  assert.equal(rebound['key-fast-what'], 'fast-forward');
  assert.equal(rebound['key-bomb'], 'X (or C, A, S, D, Q, W)');
});
