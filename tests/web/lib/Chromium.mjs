// Debian's chromium, headless, in a temporary profile, with the DevTools protocol on a free port.
// close() always ends the whole process group and removes the profile, however the run went.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { bounded } from './bounded.mjs';

const kBinary = process.env.OCTILE_CHROMIUM ?? '/usr/bin/chromium';

export class Chromium {
  static async launch({ startMs = 30000 } = {}) {
    const browser = new Chromium();
    try {
      await browser.start(startMs);
    } catch (error) {
      await browser.close();
      throw error;
    }
    return browser;
  }

  constructor() {
    this.profile = mkdtempSync(join(tmpdir(), 'octile-chromium-'));
    this.stderrTail = '';
    this.process = null;
    this.exited = null;
    // Should node end without close() (an uncaught error, Ctrl-C), the browser and profile go too.
    this.onExit = () => this.killNow();
    process.once('exit', this.onExit);
  }

  async start(startMs) {
    const args = [
      '--headless=new',
      '--remote-debugging-port=0',
      '--remote-debugging-address=127.0.0.1',
      `--user-data-dir=${this.profile}`,
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      // A phone's rule, which headless Chromium otherwise relaxes: sound only after a gesture.
      '--autoplay-policy=document-user-activation-required',
      // WebGL on the CPU: there is no GPU here.
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      'about:blank',
    ];
    // Chromium refuses to start as root with its sandbox on; the pages it opens are our own.
    if (process.getuid?.() === 0) args.unshift('--no-sandbox');
    this.process = spawn(kBinary, args, { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    this.exited = new Promise((resolve) => this.process.once('exit', (code, signal) => resolve({ code, signal })));
    const endpoint = new Promise((resolve, reject) => {
      this.process.once('error', (error) => reject(new Error(`chromium did not start: ${error.message}`)));
      this.exited.then(({ code, signal }) =>
        reject(new Error(`chromium exited (${signal ?? code}) before DevTools listened:\n${this.stderrTail}`)));
      this.process.stderr.setEncoding('utf8');
      this.process.stderr.on('data', (chunk) => {
        this.stderrTail = (this.stderrTail + chunk).slice(-4000);
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(this.stderrTail);
        if (found) resolve(found[1]);
      });
    });
    this.webSocketUrl = await bounded(endpoint, startMs, 'chromium to print its DevTools address');
  }

  get running() {
    return this.process?.pid !== undefined && this.process.exitCode === null && this.process.signalCode === null;
  }

  // The whole group: the renderer and GPU processes too, even when the browser itself is gone.
  signalGroup(name) {
    if (this.process?.pid === undefined) return;
    try {
      process.kill(-this.process.pid, name);
    } catch {
      // nothing left in the group
    }
  }

  async close() {
    const running = this.running;
    this.signalGroup('SIGTERM');
    if (running) {
      await bounded(this.exited, 5000, 'chromium to exit').catch(() => this.signalGroup('SIGKILL'));
      await bounded(this.exited, 5000, 'chromium to die').catch(() => {});
    }
    this.killNow();
  }

  // What can be done synchronously, as node exits: the group killed, the profile removed.
  killNow() {
    this.signalGroup('SIGKILL');
    process.off('exit', this.onExit);
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Ctrl-C or a kill ends node through its exit handlers, so the browsers started go with it.
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.once(signal, () => process.exit(128 + ({ SIGINT: 2, SIGTERM: 15, SIGHUP: 1 })[signal]));
}
