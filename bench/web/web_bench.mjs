// The web benchmark: the game's page (build/web/) against the bare SDL page (build/web-bare/),
// both served from 127.0.0.1 and measured in one headless Chromium at a phone's 390 x 844, DPR 3:
// what each page transfers, navigation to its first frame (and, for the game, to its first dealt
// rack), the cost of its animation frames over the recorded demo game, and its memory.
//   node --experimental-websocket bench/web/web_bench.mjs GAME_DIR BARE_DIR [--runs N] [--seed S]
//        [--demo SCALE] [--max-seconds S]
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { Chromium } from '../../tests/web/lib/Chromium.mjs';
import { DevToolsConnection } from '../../tests/web/lib/DevToolsConnection.mjs';
import { OctilePage } from '../../tests/web/lib/OctilePage.mjs';
import { PageSession } from '../../tests/web/lib/PageSession.mjs';
import { StaticServer } from '../../tests/web/lib/StaticServer.mjs';
import { delay, pollUntil } from '../../tests/web/lib/bounded.mjs';

function options(argv) {
  const [gameDir, bareDir, ...rest] = argv;
  if (!gameDir || !bareDir) throw new Error('usage: web_bench.mjs GAME_DIR BARE_DIR [--runs N] [--seed S] [--demo SCALE] [--max-seconds S]');
  const named = { runs: 3, seed: 1, demo: 4, 'max-seconds': 120 };
  for (let i = 0; i < rest.length; i += 2) {
    const name = rest[i].replace(/^--/, '');
    const value = Number(rest[i + 1]);
    if (!(name in named) || !Number.isFinite(value) || value <= 0) throw new Error(`bad option ${rest[i]} ${rest[i + 1] ?? ''}`);
    named[name] = value;
  }
  return { gameDir, bareDir, ...named };
}

// The page's first dealt rack: a frame-by-frame watch of window.octile from the game's first
// frame on (a call into the module before it runs would break it).
const kWatchRack = `(() => {
  const probe = window.__octileProbe;
  const look = () => {
    try {
      const state = probe.firstFrame !== null && window.octile?.state && JSON.parse(window.octile.state());
      if (state?.rack?.length === 3 && state.rack.every((slot) => slot.state !== 'Null')) {
        probe.firstRack = performance.now();
        return;
      }
    } catch (error) {
      probe.watchError = String(error);
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

class Bench {
  constructor(connection) {
    this.connection = connection;
  }

  // A tab with storage of its own at the phone's viewport, with the rack watch when asked.
  async withPage(watchRack, run) {
    const { browserContextId } = await this.connection.send('Target.createBrowserContext');
    const page = await PageSession.open(this.connection, { browserContextId });
    try {
      if (watchRack) await page.send('Page.addScriptToEvaluateOnNewDocument', { source: kWatchRack });
      await page.setViewport(390, 844, 3);
      return await run(page);
    } finally {
      await page.close();
      await this.connection.send('Target.disposeBrowserContext', { browserContextId }).catch(() => {});
    }
  }

  // One cold start: what it transfers, navigation to the first frame and to the first rack.
  async start(server, url, watchRack) {
    return this.withPage(watchRack, async (page) => {
      server.served.length = 0;
      await page.navigate(url, 60000);
      const probe = (expression) => page.evaluate(`window.__octileProbe.${expression}`);
      const firstFrame = await pollUntil(() => probe('firstFrame'), 30000, `the first frame of ${url}`);
      const firstRack = watchRack
        ? await pollUntil(() => probe('firstRack'), 30000, `the first dealt rack of ${url}`).catch(async (error) => {
          throw new Error(`${error.message}; the last error reading the state: ${await probe('watchError')}`);
        }) : null;
      await delay(500);  // late fetches count too
      const files = server.served.map(({ file }) => readFileSync(file));
      return {
        raw: files.reduce((sum, bytes) => sum + bytes.length, 0),
        gzip: files.reduce((sum, bytes) => sum + gzipSync(bytes).length, 0),
        files: server.served.length,
        firstFrame,
        firstRack,
        errors: page.errors.filter((e) => !/favicon\.ico/.test(e)),
      };
    });
  }

  // Frames from `begin(page)` resolving until `end(page)` is true or `maxMs` pass; then memory.
  async frames(url, begin, end, maxMs) {
    return this.withPage(false, async (page) => {
      await page.navigate(url, 60000);
      await begin(page);
      await page.evaluate('window.__octileProbe.frames.length = 0');
      const t0 = Date.now();
      let ended = false;
      while (Date.now() - t0 < maxMs && !(ended = await end(page))) await delay(250);
      const frames = await page.evaluate('window.__octileProbe.frames');
      await page.send('Performance.enable');
      const { metrics } = await page.send('Performance.getMetrics');
      const heap = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? NaN;
      const wasm = await page.evaluate('window.__octileProbe.memories.reduce((sum, m) => sum + m.buffer.byteLength, 0)');
      const work = frames.map(([, ms]) => ms);
      const gaps = frames.slice(1).map(([start], i) => start - frames[i][0]);
      return { ms: Date.now() - t0, ended, count: frames.length, work, gaps, heap, wasm };
    });
  }
}

const mb = (bytes) => (bytes / 1e6).toFixed(2);
const ms = (value) => (value === null || value === undefined ? '-' : value.toFixed(1));
const spread = (values) => `${ms(percentile(values, 50))} / ${ms(percentile(values, 99))} / ${ms(Math.max(...values))}`;

function row(name, game, bare, ratio, goal) {
  console.log(`${name.padEnd(34)}${game.padStart(22)}${bare.padStart(22)}${ratio.padStart(8)}  ${goal}`);
}

async function main() {
  const o = options(process.argv.slice(2));
  const game = await new StaticServer(o.gameDir).start();
  const bare = await new StaticServer(o.bareDir).start();
  const browser = await Chromium.launch();
  let connection = null;
  try {
    connection = await DevToolsConnection.open(browser.webSocketUrl);
    const bench = new Bench(connection);
    const starts = { game: [], bare: [] };
    // Alternating cold starts, so a busy moment of the machine falls on both.
    for (let run = 0; run < o.runs; ++run) {
      starts.game.push(await bench.start(game, `${game.origin}/index.html?demo=1&seed=${o.seed}`, true));
      starts.bare.push(await bench.start(bare, `${bare.origin}/index.html`, false));
      console.error(`start ${run + 1}/${o.runs}: game ${ms(starts.game.at(-1).firstFrame)} ms, bare ${ms(starts.bare.at(-1).firstFrame)} ms`);
    }
    // The demo game from its first rack to its first game over; the bare page for as long.
    const demo = await bench.frames(`${game.origin}/index.html?demo=${o.demo}&seed=${o.seed}`,
      async (page) => {
        const octile = new OctilePage(page);
        await octile.waitForGame(30000);
        await octile.waitForState((s) => s.rack?.every((slot) => slot.state !== 'Null'), 30000, 'the demo\'s first rack');
      },
      async (page) => (await new OctilePage(page).state()).state === 'GameOver',
      o['max-seconds'] * 1000);
    console.error(`demo game: ${demo.count} frames in ${(demo.ms / 1000).toFixed(1)} s`);
    const plain = await bench.frames(`${bare.origin}/index.html`,
      (page) => pollUntil(() => page.evaluate('window.__octileProbe.firstFrame'), 30000, 'the bare page\'s first frame'),
      async () => false, demo.ms);

    const g = starts.game;
    const b = starts.bare;
    const pick = (list, field) => median(list.map((run) => run[field]));
    console.log(`web benchmark: 390 x 844 at DPR 3, headless Chromium (SwiftShader), ${o.runs} cold starts (median), ` +
      `demo x${o.demo} seed ${o.seed} ${demo.ended ? 'to its game over' : `cut at ${o['max-seconds']} s`}: ` +
      `${demo.count} frames / ${(demo.ms / 1000).toFixed(1)} s`);
    row('', 'game', 'bare page', 'ratio', 'goal');
    row('transfer raw (MB)', `${mb(g[0].raw)} (${g[0].files} files)`, `${mb(b[0].raw)} (${b[0].files} files)`, '', 'game <= 4.5');
    row('transfer gzip (MB)', mb(g[0].gzip), mb(b[0].gzip), '', 'game <= 3.0');
    const ff = [pick(g, 'firstFrame'), pick(b, 'firstFrame')];
    row('navigation -> first frame (ms)', ms(ff[0]), ms(ff[1]), (ff[0] / ff[1]).toFixed(2), '<= 1.3 x bare');
    row('navigation -> first dealt rack (ms)', ms(pick(g, 'firstRack')), '-', '', '<= 1000');
    row('frame work p50 / p99 / worst (ms)', spread(demo.work), spread(plain.work),
      (percentile(demo.work, 99) / percentile(plain.work, 99)).toFixed(2), 'p99 <= 1.5 x bare');
    row('frame interval p50 / p99 / worst (ms)', spread(demo.gaps), spread(plain.gaps),
      (percentile(demo.gaps, 99) / percentile(plain.gaps, 99)).toFixed(2), '');
    row('JS heap used (MB)', mb(demo.heap), mb(plain.heap), '', '');
    row('wasm memory (MB)', mb(demo.wasm), mb(plain.wasm), '', '');
    console.log('frame work: each animation-frame callback\'s own time (the frame on the main thread); ' +
      'interval: from one callback to the next (the GPU process\'s drawing, here on the CPU, included)');
    const errors = [...g, ...b].flatMap((run) => run.errors);
    if (errors.length) console.log(`console errors during the starts:\n  ${[...new Set(errors)].join('\n  ')}`);
  } finally {
    connection?.close();
    await browser.close();
    await game.stop();
    await bare.stop();
  }
}

await main();
