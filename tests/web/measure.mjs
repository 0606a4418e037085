// The browser build's goals, measured in headless Chromium on this machine:
// bytes on the first load, time to the title, frames a second in play and
// frames over 50 ms. Prints one line each; a measurement, not a test.
// usage: node measure.mjs [SECONDS_OF_PLAY]   (make web-measure)
import { newGamePage, openBrowser, startGame, tap } from './browser.mjs';

const seconds = Number(process.argv[2] || 20);
const kSlowFrameMs = 50;

const session = await openBrowser();
const requests = [];
const page = await newGamePage(session, opened => opened.on('requestfinished', r => requests.push(r)));
await page.waitForFunction(() => window.morvane.frameTimes.length > 0, null, { timeout: 60000 });
const titleMs = await page.evaluate(() => window.morvane.frameTimes[0]);
let bytes = 0;
for (const request of requests) {
  const sizes = await request.sizes();
  bytes += sizes.responseBodySize + sizes.responseHeadersSize;
}

await startGame(page);
await tap(page, 'z');
await page.waitForTimeout(1000);  // past the stage's loading
await page.keyboard.down('z');
const play = await page.evaluate(async ({ ms, slow }) => {
  const m = window.morvane;
  const first = m.frameTimes.length, slept = m.sleptMs;
  await new Promise(done => setTimeout(done, ms));
  const t = m.frameTimes.slice(first);
  let over = 0, worst = 0;
  for (let i = 1; i < t.length; i++) {
    const gap = t[i] - t[i - 1];
    over += gap > slow ? 1 : 0;
    worst = Math.max(worst, gap);
  }
  const wall = t[t.length - 1] - t[0];
  return { frames: t.length - 1, fps: (t.length - 1) / (wall / 1000), over, worst,
           busy: (wall - (m.sleptMs - slept)) / (t.length - 1) };
}, { ms: seconds * 1000, slow: kSlowFrameMs });
await page.keyboard.up('z');

console.log(`first load: ${(bytes / 1e6).toFixed(2)} MB transferred in ${requests.length} requests`);
console.log(`title: first frame ${(titleMs / 1000).toFixed(2)} s after the page was opened`);
console.log(`play: ${play.fps.toFixed(1)} frames/s over ${play.frames} frames; ${play.over} over ` +
            `${kSlowFrameMs} ms (worst ${play.worst.toFixed(0)} ms); the game's own time ${play.busy.toFixed(1)} ms a frame`);
await session.close();
