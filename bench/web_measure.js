// The browser build in headless Chromium on this machine (scripts/bench runs it
// after the desktop build's numbers): download size, time to the first frame,
// frame time and memory on a semi level with the gas held.
//   node bench/web_measure.js [BUILD-WEB-FOLDER]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { Browser, sleep } = require('../tests/web/cdp');

const web = path.resolve(process.argv[2] || 'build-web');

function downloadSize() {
  let raw = 0, packed = 0;
  for (const ext of ['html', 'js', 'wasm', 'data']) {
    const bytes = fs.readFileSync(path.join(web, `fifthwheel.${ext}`));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return `download ${(raw / 1e6).toFixed(1)} MB, ${(packed / 1e6).toFixed(1)} MB compressed (gzip -9)`;
}

async function browser(width, height) {
  const server = http.createServer((req, res) => {
    const file = path.join(web, path.basename(new URL(req.url, 'http://x').pathname));
    if (!fs.existsSync(file)) return res.writeHead(404).end();
    res.writeHead(200, { 'Content-Type': file.endsWith('.wasm') ? 'application/wasm' : '' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const b = Browser.launch();
  try {
    const tab = await b.phone(width, height);
    await tab.setup();
    await tab.open(`http://127.0.0.1:${server.address().port}/fifthwheel.html?scene=GamePlay`);
    await tab.scene('GamePlay');
    await tab.until('60 frames', async () => (await tab.frames()) >= 60, 60);
    const gas = await tab.where('GasPedal');
    const stats = async () => (await tab.probe('stats')).split(' ').map(Number);
    const [f0, busy0, first] = await stats();
    const t0 = Date.now();
    await tab.touch('touchStart', [gas]);
    await sleep(5000);
    await tab.touch('touchEnd', []);
    const [f1, busy1] = await stats();
    const wall = Date.now() - t0;
    await tab.send('Performance.enable');
    const { metrics } = await tab.send('Performance.getMetrics');
    const js = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
    const heap = await tab.eval('Module.HEAP8.length');
    return `chromium ${width}x${height}: first frame ${Math.round(first)} ms after the page opened, ` +
      `${(wall / (f1 - f0)).toFixed(1)} ms a frame (${((busy1 - busy0) / (f1 - f0)).toFixed(1)} ms ` +
      `in the game's code), wasm memory ${Math.round(heap / 1048576)} MB + JS heap ` +
      `${Math.round(js / 1048576)} MB`;
  } finally {
    await b.close();
    server.close();
  }
}

(async () => {
  console.log(downloadSize());
  for (const [w, h] of [[390, 844], [844, 390]]) console.log(await browser(w, h));
})().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
