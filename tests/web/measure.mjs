// The browser build's goals, measured in headless Chromium on this machine:
// bytes on the first load, time to the title, frames a second in play and
// frames over 50 ms, and what the page's main thread spends on the still
// title and in play. Prints one line each; a measurement, not a test.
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

// Seconds the page's main thread spent on tasks, the game's included.
const cdp = await page.context().newCDPSession(page);
await cdp.send('Performance.enable');
const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;

await startGame(page);
const kStillSeconds = 5;
const stillFrom = await taskSeconds();
await page.waitForTimeout(kStillSeconds * 1000);
const still = (await taskSeconds()) - stillFrom;
await tap(page, 'z');
await page.waitForTimeout(1000);  // past the stage's loading
await page.keyboard.down('z');
const playFrom = await taskSeconds();
const play = await page.evaluate(async ({ ms, slow }) => {
  const m = window.morvane;
  const first = m.frameTimes.length, slept = m.sleptMs;
  await new Promise(done => setTimeout(done, ms));
  const t = m.frameTimes.slice(first);
  const gaps = t.slice(1).map((time, i) => time - t[i]).sort((x, y) => x - y);
  const at = q => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
  const wall = t[t.length - 1] - t[0];
  return { frames: gaps.length, fps: gaps.length / (wall / 1000),
           over: gaps.filter(gap => gap > slow).length, worst: gaps[gaps.length - 1],
           spread: [0.01, 0.1, 0.5, 0.9, 0.99].map(q => at(q).toFixed(1)).join(' / '),
           busy: (wall - (m.sleptMs - slept)) / gaps.length };
}, { ms: seconds * 1000, slow: kSlowFrameMs });
const playBusy = (await taskSeconds()) - playFrom;
await page.keyboard.up('z');

console.log(`first load: ${(bytes / 1e6).toFixed(2)} MB transferred in ${requests.length} requests`);
console.log(`title: first frame ${(titleMs / 1000).toFixed(2)} s after the page was opened`);
console.log(`play: ${play.fps.toFixed(1)} frames/s over ${play.frames} frames; ${play.over} over ` +
            `${kSlowFrameMs} ms (worst ${play.worst.toFixed(0)} ms); the game's own time ${play.busy.toFixed(1)} ms a frame`);
console.log(`frame gaps at 1, 10, 50, 90, 99 %: ${play.spread} ms`);
console.log(`main thread busy: ${(100 * still / kStillSeconds).toFixed(0)} % of the time on the still title, ` +
            `${(100 * playBusy / seconds).toFixed(0)} % in play`);
await session.close();
