// The page loads, shows the title, and Z starts a run whose play field shows.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { litCounts, newGamePage, openBrowser } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session.close(); });

const kWholeScreen = [0, 0, 640, 480];
// The run's picture: the play field on the left, the panel on the right.
const kPlayField = [0, 0, 480, 480];
const kPanel = [480, 0, 640, 480];

test('the title shows, and Z starts a run on a lit play field', async () => {
  const page = await newGamePage(session);
  await page.waitForFunction(() => window.morvane.ready, null, { timeout: 30000 });
  await page.keyboard.press('Space');
  assert.ok(await page.evaluate(() => window.morvane.started), 'the start cover stayed');
  // Some frames into the title.
  await page.waitForFunction(() => window.morvane.frameTimes.length > 60, null, { timeout: 30000 });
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
});
