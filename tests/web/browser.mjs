// Headless Chromium (Debian's, driven by playwright-core) on the browser
// build, served the way make web-serve serves it.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../tools/web/serve.mjs';

const kRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const kBuild = resolve(kRoot, process.env.WEB_BUILD || 'build-web');
const kChromium = process.env.CHROMIUM || '/usr/lib/chromium/chromium';

// `made`: files a test makes, served beside the build (startServer's).
export async function openBrowser(made) {
  const server = await startServer(kBuild, 0, '127.0.0.1', made);
  // Chromium draws the page as it would on this GPU-less machine; the game
  // draws in wasm and needs no WebGL. Forcing SwiftShader's GL for the
  // compositor made each of the page's own frames dearer.
  const browser = await chromium.launch({ executablePath: kChromium });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async close() {
      await browser.close();
      await new Promise(done => server.close(done));
    },
  };
}

// The controls' column beside the picture (the page's --aside).
const kAside = 240;

// A page 480 high with room for the controls, so the canvas shows the game's
// 640 x 480 pixels one to one. `watch` sees the page before it loads;
// `query` follows the page's address ("?run=...").
export async function newGamePage(session, watch = () => {}, query = '') {
  const context = await session.browser.newContext({ viewport: { width: 640 + kAside, height: 480 } });
  const page = await context.newPage();
  watch(page);
  await page.goto(session.url + query);
  return page;
}

// Lit pixels of the canvas as the screen shows it, counted in the regions
// given as [x0, y0, x1, y1]; the screenshot is decoded by the page itself.
export async function litCounts(page, regions) {
  const png = await page.locator('#canvas').screenshot();
  return page.evaluate(async ({ data, regions }) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(data), c => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const pixels = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    return regions.map(([x0, y0, x1, y1]) => {
      let lit = 0;
      for (let y = y0; y < y1; y++)
        for (let x = x0; x < x1; x++) {
          const i = (y * bitmap.width + x) * 4;
          if (pixels[i] || pixels[i + 1] || pixels[i + 2]) lit++;
        }
      return lit;
    });
  }, { data: png.toString('base64'), regions });
}

// A key held long enough for the game's next frame to see it.
export async function tap(page, key) {
  await page.keyboard.down(key);
  await page.waitForTimeout(150);
  await page.keyboard.up(key);
  await page.waitForTimeout(150);
}

// Past the start cover, with the title running. A visit with no saved files
// opens on HOW TO PLAY, which Z leaves for the title.
export async function startGame(page, { firstVisit = true } = {}) {
  await page.waitForFunction(() => window.morvane.ready, null, { timeout: 30000 });
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.morvane.frameTimes.length > 30, null, { timeout: 30000 });
  if (firstVisit) await tap(page, 'z');
}

// From the title, a run on Insane (two steps right of Normal) firing
// straight up the road until the last tank is lost: it ends by game over
// in about 1,300 frames, with a kill or more. `endRun` lets the keys go.
export async function startInsaneRun(page) {
  await tap(page, 'ArrowRight');
  await tap(page, 'ArrowRight');
  await tap(page, 'z');
  await page.keyboard.down('z');
  await page.keyboard.down('ArrowUp');
}

export async function endRun(page) {
  await page.keyboard.up('ArrowUp');
  await page.keyboard.up('z');
}
