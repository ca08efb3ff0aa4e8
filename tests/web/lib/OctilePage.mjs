// The game's page seen through window.octile: its state snapshot, waits on it, the canvas, and
// the preference file as the page has stored it in IndexedDB.
import { pollUntil } from './bounded.mjs';

// Reads every IndexedDB record whose value holds file contents (as IDBFS stores them) and returns
// [key, text] pairs; read-only, so the page's own writes are not disturbed.
const kStoredFiles = `(async () => {
  const ask = (request) => new Promise((done, fail) => {
    request.onsuccess = () => done(request.result);
    request.onerror = () => fail(request.error);
  });
  const files = [];
  for (const { name } of await indexedDB.databases()) {
    const db = await ask(indexedDB.open(name));
    for (const store of db.objectStoreNames) {
      const records = db.transaction(store, 'readonly').objectStore(store);
      const [keys, values] = await Promise.all([ask(records.getAllKeys()), ask(records.getAll())]);
      keys.forEach((key, i) => {
        const contents = values[i]?.contents;
        if (ArrayBuffer.isView(contents)) files.push([String(key), new TextDecoder().decode(contents)]);
      });
    }
    db.close();
  }
  return files;
})()`;

export class OctilePage {
  constructor(page) {
    this.page = page;
  }

  // The game runs once it has drawn a frame; window.octile is not asked before then (the page may
  // define it earlier, and a call into a module still starting leaves it broken).
  waitForGame(ms) {
    return this.page.waitFor(`window.__octileProbe.firstFrame !== null && typeof window.octile?.state === 'function'`,
      ms, 'the first frame and window.octile.state');
  }

  async state() {
    return JSON.parse(await this.page.evaluate('window.octile.state()'));
  }

  // The first snapshot that passes `accept`.
  waitForState(accept, ms, what) {
    return pollUntil(async () => {
      const state = await this.state();
      return accept(state) ? state : null;
    }, ms, what);
  }

  // The game's canvas (the largest one on the page): its place in CSS pixels and its pixel size.
  canvas() {
    return this.page.evaluate(`(() => {
      const all = [...document.querySelectorAll('canvas')];
      const area = (c) => c.clientWidth * c.clientHeight;
      const canvas = all.sort((a, b) => area(b) - area(a))[0];
      if (!canvas) return null;
      const r = canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height,
               pixelWidth: canvas.width, pixelHeight: canvas.height };
    })()`);
  }

  // The preference store as stored in IndexedDB (its "prefs.json"), or null when none is stored.
  async storedPrefs() {
    const files = await this.page.evaluate(kStoredFiles);
    const prefs = files.find(([key]) => key.endsWith('/prefs.json'));
    return prefs ? JSON.parse(prefs[1]) : null;
  }

  probe(expression) {
    return this.page.evaluate(`(() => { const probe = window.__octileProbe; return ${expression}; })()`);
  }
}
