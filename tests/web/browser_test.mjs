// Plays the browser build in headless Chromium at a phone's size, over the DevTools protocol (a pipe):
// the page loads and draws frames, a touch drag walks the character, and the save survives reloads.
// Usage: node browser_test.mjs BUILD_DIR [SCREENSHOT_DIR]
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname } from 'node:path';

const buildDir = process.argv[2];
const screenshotDir = process.argv[3];
const phone = { width: 390, height: 844, deviceScaleFactor: 2, mobile: true };
const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function fail(message) {
  throw new Error(message);
}

function serve(root) {
  const server = createServer((request, response) => {
    const file = join(root, new URL(request.url, 'http://localhost').pathname);
    if (!file.startsWith(root) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': contentTypes[extname(file)] || 'application/octet-stream',
                              'Content-Length': body.length });
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Chromium driven through --remote-debugging-pipe: commands out on fd 3, replies and events on fd 4.
class Browser {
  constructor(profile) {
    const flags = ['--headless', '--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                   '--disable-background-networking', '--disable-component-update', '--disable-sync',
                   '--no-first-run', '--no-default-browser-check', '--remote-debugging-pipe',
                   `--user-data-dir=${profile}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
    this.process = spawn(process.env.CHROMIUM || 'chromium', flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.process.stderr.on('data', () => {});
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = '';
    this.process.stdio[4].on('data', (chunk) => {
      pending += chunk.toString();
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(JSON.stringify(message.error)));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  // Asks the browser to close, so that its helper processes go too; kills it if it does not.
  close() {
    const exited = new Promise((resolve) => this.process.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    const killer = setTimeout(() => this.process.kill('SIGKILL'), 5000);
    return exited.then(() => clearTimeout(killer));
  }
}

// One tab at the phone's size with touch, its console collected.
class Tab {
  static async open(browser) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab(browser, sessionId);
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled')
        tab.console.push(message.params.args.map((arg) => arg.value ?? arg.description).join(' '));
      if (message.method === 'Runtime.exceptionThrown')
        tab.console.push(`exception: ${message.params.exceptionDetails.exception?.description}`);
    });
    await tab.send('Runtime.enable');
    await tab.send('Page.enable');
    await tab.send('Emulation.setDeviceMetricsOverride', phone);
    await tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    // Counts the page's animation frames, which the game's frames run in.
    await tab.send('Page.addScriptToEvaluateOnNewDocument', { source: `
      window.framesDrawn = 0;
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((time) => { window.framesDrawn++; callback(time); });` });
    return tab;
  }

  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) fail(`${expression}: ${JSON.stringify(exceptionDetails)}`);
    return result.value;
  }

  async waitFor(expression, seconds, what) {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
      if (await this.evaluate(expression)) return;
      await sleep(100);
    }
    fail(`timed out after ${seconds} s waiting for ${what}; console:\n${this.console.join('\n')}`);
  }

  async go(url) {
    this.console = [];
    await this.send('Page.navigate', { url });
    await this.waitFor('document.readyState === "complete"', 30, 'the page to load');
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async touch(type, x, y) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y, id: 1 }];
    await this.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The store's dump, printed by the same build started as `brickhaul store dump` on the same profile.
async function storeDump(tab, base) {
  await tab.go(`${base}?arg=store&arg=dump`);
  await tab.waitFor('window.runtimeExited === true', 30, 'the store tool to finish');
  const entries = new Map();
  for (const line of tab.console) {
    const [key, type, value] = line.split('\t');
    if (type) entries.set(key, value);
  }
  return entries;
}

function playerPosition(entries) {
  const key = [...entries.keys()].find((name) => name.endsWith('_PlayerPos'));
  if (!key) fail(`no saved position among ${[...entries.keys()].join(', ')}`);
  return entries.get(key).split(' ').map(Number);
}

// Distinct colours in the middle of the screenshot's rows, read from the page itself (the PNG decoded
// by the browser), so the check needs no image library.
async function distinctColours(tab, png) {
  return tab.evaluate(`(async () => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,${png.toString('base64')}')).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) colours.add(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    return colours.size;
  })()`);
}

async function play(tab, base) {
  await tab.go(base);
  // A deadline for a stalled page, not a speed check: software WebGL on a busy two-core CI machine
  // draws few frames a second.
  await tab.waitFor('window.framesDrawn > 120', 60, '120 frames');
  const colours = await distinctColours(tab, await tab.screenshot());
  if (colours < 20) fail(`the frame looks undrawn: ${colours} distinct colours`);
  // Drawn at the screen's own pixels: the phone's whole height, and its width in portrait.
  const drawn = await tab.evaluate('[Module.canvas.width, Module.canvas.height]');
  const expected = [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor];
  if (drawn[0] !== expected[0] || drawn[1] !== expected[1])
    fail(`the canvas draws ${drawn.join(' x ')} pixels, not the screen's ${expected.join(' x ')}`);
  return colours;
}

// Chromium's helper processes may still write to the profile for a moment after the browser exits.
function removeProfile(profile) {
  try {
    rmSync(profile, { recursive: true, force: true, maxRetries: 50, retryDelay: 200 });
  } catch (error) {
    console.warn(`could not remove the browser profile ${profile}: ${error.message}`);
  }
}

async function main() {
  const profile = mkdtempSync(join(tmpdir(), 'brickhaul-chromium-'));
  const server = await serve(buildDir);
  const base = `http://127.0.0.1:${server.address().port}/brickhaul.html`;
  const browser = new Browser(profile);
  try {
    const tab = await Tab.open(browser);
    const colours = await play(tab, base);
    console.log(`loaded and drew frames (${colours} colours in the frame)`);
    if (screenshotDir) writeFileSync(join(screenshotDir, 'web-phone-first-frames.png'), await tab.screenshot());
    await tab.waitFor('(Module.brickhaulSavesCopied || 0) > 0', 10, 'the first save copied to IndexedDB');
    const before = playerPosition(await storeDump(tab, base));

    await play(tab, base);
    const x = phone.width / 2;
    const y = phone.height * 0.7;
    await tab.touch('touchStart', x, y);
    for (let step = 1; step <= 30; ++step) {
      await tab.touch('touchMove', x, y - step * 3);
      await sleep(50);
    }
    await sleep(2500);
    if (screenshotDir) writeFileSync(join(screenshotDir, 'web-phone-touch-drag.png'), await tab.screenshot());
    await tab.touch('touchEnd', x, y - 90);
    const copied = await tab.evaluate('Module.brickhaulSavesCopied || 0');
    await tab.waitFor(`(Module.brickhaulSavesCopied || 0) > ${copied}`, 10, 'the save copied after the drag');
    const afterDrag = await storeDump(tab, base);
    const after = playerPosition(afterDrag);
    const walked = Math.hypot(after[0] - before[0], after[2] - before[2]);
    if (walked < 1) fail(`the drag did not walk the character: ${before} -> ${after}`);
    console.log(`a touch drag walked the character ${walked.toFixed(2)} m`);

    // A game that lost the save would start at the world's start and save that within a few seconds.
    await play(tab, base);
    await sleep(5000);
    const afterReload = await storeDump(tab, base);
    const reloaded = playerPosition(afterReload);
    const drift = Math.hypot(reloaded[0] - after[0], reloaded[2] - after[2]);
    if (drift > 0.5) fail(`a reload lost the saved position: ${after} -> ${reloaded}`);
    // The bag, what the rooms were paid and which are open; timers run on while the page reloads.
    const progress = [...afterDrag.keys()].filter((key) => /_currAmount_|^bag_|_isOpen$/.test(key));
    if (!progress.some((key) => key.includes('_currAmount_')))
      fail(`the drag delivered nothing to the room: ${[...afterDrag.keys()]}`);
    for (const key of progress) {
      if (afterReload.get(key) !== afterDrag.get(key))
        fail(`a reload changed ${key}: ${afterDrag.get(key)} -> ${afterReload.get(key)}`);
    }
    console.log(`a reload kept the saved progress (${progress.join(', ')})`);
  } finally {
    await browser.close();
    server.close();
    removeProfile(profile);
  }
}

main().then(() => console.log('browser test passed'), (error) => {
  console.error(`browser test failed: ${error.message}`);
  process.exit(1);
});
