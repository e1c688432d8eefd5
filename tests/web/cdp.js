// A headless Chromium driven through its DevTools protocol over a pipe: the
// browser installed on this machine, a fresh profile, no network beyond this machine.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) {
      // next name
    }
  }
  throw new Error('no chromium on PATH (scripts/deps installs it)');
}

class Browser {
  static launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fifthwheel-chromium-'));
    const args = [
      '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // WebGL 2 drawn by the CPU: the machines the tests run on have no GPU.
      '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--mute-audio', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    return new Browser(child, profile);
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    let pending = Buffer.alloc(0);
    child.stdio[4].on('data', (data) => {
      pending = Buffer.concat([pending, data]);
      for (let end; (end = pending.indexOf(0)) >= 0;) {
        const message = JSON.parse(pending.subarray(0, end).toString());
        pending = pending.subarray(end + 1);
        this.dispatch(message);
      }
    });
    this.closed = new Promise((resolve) => child.on('exit', resolve));
    this.closed.then(() => {
      for (const { reject } of this.waiting.values())
        reject(new Error(`chromium stopped: ${this.stderr}`));
      this.waiting.clear();
    });
  }

  dispatch(m) {
    if (m.id && this.waiting.has(m.id)) {
      const { resolve, reject, method } = this.waiting.get(m.id);
      this.waiting.delete(m.id);
      if (m.error) reject(new Error(`${method}: ${m.error.message}`));
      else resolve(m.result);
      return;
    }
    for (const listen of this.listeners) listen(m);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    // No answer in a minute is a browser that is stuck: fail, never hang.
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiting.delete(id);
        reject(new Error(`${method}: no answer from chromium within 60 s`));
      }, 60000);
      const done = (f) => (v) => {
        clearTimeout(timer);
        f(v);
      };
      this.waiting.set(id, { resolve: done(resolve), reject: done(reject), method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // The tabs opened so far, the game's links among them: { url, targetId } as
  // each was created and as each went to its address.
  async watchTabs() {
    this.opened = [];
    this.listeners.push((m) => {
      const info = m.params && m.params.targetInfo;
      if (info && info.type === 'page' &&
          (m.method === 'Target.targetCreated' || m.method === 'Target.targetInfoChanged'))
        this.opened.push({ url: info.url, targetId: info.targetId });
    });
    await this.send('Target.setDiscoverTargets', { discover: true });
  }

  // A tab of its own storage (a fresh IndexedDB), sized and touched like a phone.
  async phone(width, height) {
    const { browserContextId } = await this.send('Target.createBrowserContext');
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Tab(this, sessionId, width, height);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) {
      // already gone
    }
    this.child.kill('SIGKILL');
    await this.closed;
    await sleep(500);
    // Its helper processes may still be writing there for a moment.
    try {
      fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (e) {
      console.log(`# left the browser's profile ${this.profile}: ${e.message}`);
    }
  }
}

class Tab {
  constructor(browser, sessionId, width, height) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.width = width;
    this.height = height;
    this.console = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled')
        this.console.push(m.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
      if (m.method === 'Runtime.exceptionThrown')
        this.console.push('exception: ' + (m.params.exceptionDetails.exception?.description ??
          m.params.exceptionDetails.text));
    });
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  // This tab in front again (a tab in the background draws no frames).
  front() { return this.send('Page.bringToFront'); }

  async setup() {
    await this.send('Page.enable');
    await this.send('Runtime.enable');
    await this.turn(this.width, this.height);
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // The phone's screen at this size, as when it is turned.
  async turn(width, height) {
    this.width = width;
    this.height = height;
    const portrait = this.height > this.width;
    await this.send('Emulation.setDeviceMetricsOverride', {
      width: this.width, height: this.height, deviceScaleFactor: 1, mobile: true,
      screenOrientation: { type: portrait ? 'portraitPrimary' : 'landscapePrimary', angle: portrait ? 0 : 90 },
    });
  }

  async open(url) {
    this.console = [];
    await this.send('Page.navigate', { url });
  }

  async reload() {
    this.console = [];
    await this.send('Page.reload', { ignoreCache: true });
  }

  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // What the game says of itself; '' before it runs.
  probe(what) {
    return this.eval(`typeof Module === 'object' && Module.calledRun && Module.fwProbe ? ` +
      `Module.fwProbe(${JSON.stringify(what)}) : ''`);
  }

  async until(what, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) {
        const log = this.console.slice(-15).join('\n  ');
        throw new Error(`${what} did not happen within ${seconds} s; the page said:\n  ${log}`);
      }
      await sleep(100);
    }
  }

  async scene(name, seconds = 60) {
    await this.until(`scene ${name}`, async () => (await this.probe('scene')) === name, seconds);
  }

  async frames() { return Number((await this.probe('stats')).split(' ')[0] || 0); }

  // The page point at the centre of a shown interface element, or null.
  async where(name) {
    const at = await this.probe(`find ${name}`);
    if (!at) return null;
    const [x, y] = at.split(' ').map(Number);
    return this.eval(`(function () {
      const c = Module.canvas, r = c.getBoundingClientRect();
      return { x: r.left + ${x} * r.width / c.width, y: r.top + r.height - ${y} * r.height / c.height };
    })()`);
  }

  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(name, seconds = 20) {
    const p = await this.until(`'${name}' shown`, () => this.where(name), seconds);
    await this.touch('touchStart', [p]);
    await sleep(80);
    await this.touch('touchEnd', []);
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}

module.exports = { Browser, sleep };
