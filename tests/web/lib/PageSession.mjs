// One page (tab) of the browser, attached over the shared DevTools connection: navigation, script
// evaluation, bounded waits on the page, touch input, viewport emulation, screenshots, and the
// console errors the page has shown so far.
import { readFileSync, writeFileSync } from 'node:fs';
import { pollUntil } from './bounded.mjs';

const kProbe = readFileSync(new URL('./pageProbe.js', import.meta.url), 'utf8');

export class PageSession {
  // A new tab; in `browserContextId` (Target.createBrowserContext) it has storage of its own.
  static async open(connection, { touch = true, browserContextId = undefined } = {}) {
    const { targetId } = await connection.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await connection.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new PageSession(connection, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: kProbe });
    if (touch) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  constructor(connection, targetId, sessionId) {
    this.connection = connection;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.errors = [];  // console errors, uncaught exceptions and failed loads, as text
    this.stopListening = connection.listen((method, params, session) => {
      if (session === sessionId) this.observe(method, params);
    });
  }

  observe(method, params) {
    if (method === 'Runtime.consoleAPICalled' && (params.type === 'error' || params.type === 'assert')) {
      this.errors.push(`console.${params.type}: ${params.args.map((a) => a.value ?? a.description).join(' ')}`);
    } else if (method === 'Runtime.exceptionThrown') {
      const details = params.exceptionDetails;
      this.errors.push(`uncaught: ${details.exception?.description ?? details.text}`);
    } else if (method === 'Log.entryAdded' && params.entry.level === 'error') {
      this.errors.push(`${params.entry.source}: ${params.entry.text} ${params.entry.url ?? ''}`.trim());
    }
  }

  send(method, params = {}, ms = 30000) {
    return this.connection.send(method, params, this.sessionId, ms);
  }

  // The value of a page expression (promises awaited); a page exception becomes an Error here.
  async evaluate(expression, ms = 10000) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression, returnByValue: true, awaitPromise: true,
    }, ms);
    if (exceptionDetails) {
      throw new Error(`page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  waitFor(expression, ms, what) {
    return pollUntil(() => this.evaluate(expression), ms, what);
  }

  async navigate(url, ms = 30000) {
    const loaded = this.connection.waitForEvent('Page.loadEventFired', this.sessionId, ms);
    const { errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`cannot load ${url}: ${errorText}`);
    await loaded;
  }

  async reload(ms = 30000) {
    const loaded = this.connection.waitForEvent('Page.loadEventFired', this.sessionId, ms);
    await this.send('Page.reload', { ignoreCache: true });
    await loaded;
  }

  // Resolves after the page's next `count` animation frames.
  nextFrames(count = 1) {
    return this.evaluate(`new Promise((done) => {
      let left = ${count};
      const step = () => (--left <= 0 ? done(true) : requestAnimationFrame(step));
      requestAnimationFrame(step);
    })`, 10000 + count * 100);
  }

  // A one-finger drag through `points` ([x, y] in CSS pixels), one point per animation frame, as a
  // finger moves; `holdFrames` frames pass at the first and the last point.
  async touchDrag(points, { holdFrames = 3 } = {}) {
    const at = ([x, y]) => [{ x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
    await this.nextFrames(holdFrames);
    for (const point of points.slice(1)) {
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(point) });
      await this.nextFrames(1);
    }
    await this.nextFrames(holdFrames);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.nextFrames(1);
  }

  setViewport(width, height, deviceScaleFactor = 1, mobile = true) {
    return this.send('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor, mobile,
      screenOrientation: width > height
        ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 },
    });
  }

  // A PNG of the viewport at device pixels; returns its [width, height].
  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    const bytes = Buffer.from(data, 'base64');
    writeFileSync(file, bytes);
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
  }

  async close() {
    this.stopListening();
    await this.connection.send('Target.closeTarget', { targetId: this.targetId }).catch(() => {});
  }
}

