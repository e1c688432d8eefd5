// The browser build played in headless Chromium as on a phone, by touch, in
// portrait and in landscape: node tests/web/play_test.js BUILD-WEB-FOLDER
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { Browser, sleep } = require('./cdp');
const { detail } = require('./picture');

const folder = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(folder, 'shots');
fs.mkdirSync(shots, { recursive: true });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = path.basename(new URL(req.url, 'http://x').pathname);
    const file = path.join(folder, name);
    if (!name.startsWith('fifthwheel.') || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A picture with real detail: many colours, none of them most of what is drawn.
async function assertDrawn(tab, file) {
  const png = await tab.screenshot();
  fs.writeFileSync(path.join(shots, file), png);
  const d = detail(png);
  assert.strictEqual(d.width, tab.width);
  assert.ok(d.colours >= 48 && d.drawn > 0.15 && d.commonest < 0.8,
    `${file}: ${d.colours} colours on ${Math.round(d.drawn * 100)}% of the screen, ` +
    `the commonest on ${Math.round(d.commonest * 100)}% of that`);
}

const sizes = [
  { name: 'portrait', width: 390, height: 844 },
  { name: 'landscape', width: 844, height: 390 },
];

// However the browser behaves, the run ends.
setTimeout(() => {
  console.log('not ok - the browser tests did not end within 15 minutes');
  process.exit(1);
}, 15 * 60 * 1000).unref();

let browser, server, base;
const measured = [];

test.before(async () => {
  server = await serve();
  base = `http://127.0.0.1:${server.address().port}/fifthwheel.html`;
  browser = Browser.launch();
  await browser.watchTabs();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  for (const line of measured) console.log(`# measured: ${line}`);
});

for (const size of sizes) {
  test(`${size.name} ${size.width}x${size.height}`, async (t) => {
    const tab = await browser.phone(size.width, size.height);
    await tab.setup();

    await t.test('the first screens are drawn', async () => {
      await tab.open(base);
      await tab.scene('Splash');
      await tab.until('30 frames', async () => (await tab.frames()) >= 30, 30);
      await assertDrawn(tab, `${size.name}-splash.png`);
      const [, , first] = (await tab.probe('stats')).split(' ').map(Number);
      measured.push(`${size.name}: first frame ${Math.round(first)} ms after the page opened`);
    });

    await t.test('the city privacy notice, accepted by a touch, stays accepted after a reload', async () => {
      await tab.open(`${base}?career=city`);
      await tab.scene('Menu');
      await assertDrawn(tab, `${size.name}-city-notice.png`);
      // The policy is a page of the game's data: it opens in a tab of its own.
      const tabs = browser.opened.length;
      await tab.tap('PolicyButton');
      const policy = await tab.until('the policy in a new tab',
        async () => browser.opened.slice(tabs).find((t) => t.url.startsWith('blob:')), 10);
      await browser.send('Target.closeTarget', { targetId: policy.targetId });
      await tab.front();
      await tab.tap('AcceptButton');
      await tab.until('the notice closed', async () => (await tab.where('AcceptButton')) === null, 10);
      await tab.until('the save copied to the browser',
        () => tab.eval('Module.fwFlushes > 0 && !Module.fwSaving()'), 10);
      await tab.reload();
      await tab.scene('Menu');
      await tab.until('30 frames', async () => (await tab.frames()) >= 30, 30);
      assert.strictEqual(await tab.where('AcceptButton'), null, 'the notice came back after the reload');
      await assertDrawn(tab, `${size.name}-city-garage.png`);
    });

    await t.test('a semi level driven by touch on the pedals', async () => {
      await tab.open(`${base}?scene=GamePlay`);
      await tab.scene('GamePlay');
      const gas = await tab.until('the gas pedal', () => tab.where('GasPedal'), 30);
      const steer = await tab.until('the steering', () => tab.where('SteerRight'), 10);
      await tab.until('30 frames', async () => (await tab.frames()) >= 30, 30);
      const before = (await tab.probe('at VehicleCamera')).split(' ').map(Number);
      assert.strictEqual(before.length, 3, 'no camera following the truck');
      const [f0, busy0] = (await tab.probe('stats')).split(' ').map(Number);
      const t0 = Date.now();
      // Two fingers at once: gas held, steering pressed part of the way.
      await tab.touch('touchStart', [{ ...gas, id: 1 }]);
      await sleep(1500);
      await tab.touch('touchStart', [{ ...gas, id: 1 }, { ...steer, id: 2 }]);
      await sleep(1000);
      await tab.touch('touchEnd', [{ ...gas, id: 1 }]);
      await sleep(1500);
      await tab.touch('touchEnd', []);
      const [f1, busy1] = (await tab.probe('stats')).split(' ').map(Number);
      const wall = Date.now() - t0;
      const after = (await tab.probe('at VehicleCamera')).split(' ').map(Number);
      const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
      await assertDrawn(tab, `${size.name}-semi-level.png`);
      const heap = await tab.eval('Module.HEAP8.length');
      const js = await tab.eval('performance.memory ? performance.memory.usedJSHeapSize : 0');
      measured.push(`${size.name}: semi level ${(wall / (f1 - f0)).toFixed(1)} ms a frame ` +
        `(${((busy1 - busy0) / (f1 - f0)).toFixed(1)} ms of it in the game), ` +
        `wasm memory ${Math.round(heap / 1048576)} MB, JS heap ${Math.round(js / 1048576)} MB`);
      assert.ok(moved > 2, `the truck moved ${moved.toFixed(2)} m under the pedals`);
    });

    await t.test('the game follows the phone turned the other way', async () => {
      await tab.turn(size.height, size.width);
      await tab.until('the canvas turned',
        () => tab.eval(`Module.canvas.width === ${size.height} && Module.canvas.height === ${size.width}`), 10);
      const f = await tab.frames();
      await tab.until('10 more frames', async () => (await tab.frames()) >= f + 10, 30);
      // The pedal keeps to the bottom right corner of the turned screen.
      const gas = await tab.where('GasPedal');
      assert.ok(gas && gas.x > size.height / 2 && gas.y > size.width / 2, `the gas pedal at ${JSON.stringify(gas)}`);
      await assertDrawn(tab, `${size.name}-turned.png`);
    });
  });
}
