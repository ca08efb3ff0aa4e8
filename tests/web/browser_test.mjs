// The game in headless Chromium: the page is served from build/web/ by our own server and driven
// through the DevTools protocol, the way a phone's finger and lifecycle would drive it. The cases
// run in order on one page (each builds on the game the last one left); each prints its result,
// and the run ends with "N passed, N failed" (exit 1 when any failed).
//   node --experimental-websocket tests/web/browser_test.mjs [WEB_DIR] [SHOT_DIR]
import { existsSync, mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { Chromium } from './lib/Chromium.mjs';
import { DevToolsConnection } from './lib/DevToolsConnection.mjs';
import { OctilePage } from './lib/OctilePage.mjs';
import { PageSession } from './lib/PageSession.mjs';
import { StaticServer } from './lib/StaticServer.mjs';
import { bestMove, continueData, fingerPath } from './lib/MovePlanner.mjs';
import { pollUntil } from './lib/bounded.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const webDir = resolve(process.argv[2] ?? `${root}/build/web`);
const shotDir = resolve(process.argv[3] ?? `${root}/build/web-test`);

class CheckFailed extends Error {}
function expect(condition, message) {
  if (!condition) throw new CheckFailed(message);
}
const json = (value) => JSON.stringify(value);

// The browser asks for a favicon on its own; the page never does.
const pageErrors = (page) => page.errors.filter((e) => !/favicon\.ico/.test(e));

// Drags rack slot `slotIndex` with one finger to where it clears the most lines; returns the move.
async function dragBestMove(slotIndex) {
  const before = await game.state();
  const move = bestMove(before, slotIndex);
  expect(move, `slot ${slotIndex} (${before.rack[slotIndex].kind}) fits nowhere: ${json(before.board.cells)}`);
  const canvas = await game.canvas();
  // Held at the target long enough for the carried piece to finish growing, as a finger would.
  await page.touchDrag(fingerPath(before, move, 12, [canvas.left, canvas.top]), { holdFrames: 30 });
  return move;
}

const cases = [];
const check = (name, run) => cases.push({ name, run });

let page;
let game;
let firstTouchDone = false;
let savedState = null;

check('page loads with no console error', async (ctx) => {
  await page.navigate(`${ctx.origin}/index.html`);
  await game.waitForGame(30000);
  ctx.gameRuns = true;
  await page.nextFrames(30);
  const errors = pageErrors(page);
  expect(errors.length === 0, `console errors:\n    ${errors.join('\n    ')}`);
});

check('first frame comes', async () => {
  const at = await pollUntil(() => game.probe('probe.firstFrame'), 20000, 'the first drawn frame');
  const state = await game.state();
  expect(state.frame >= 1, `state.frame is ${state.frame}`);
  const shot = await page.screenshot(`${shotDir}/first-frame.png`);
  console.log(`    first frame ${at.toFixed(0)} ms after navigation; screenshot ${shot.join(' x ')}`);
});

check('audio waits for the first touch', async () => {
  const states = await game.probe('probe.audioContexts.map((context) => context.state)');
  expect(!states.includes('running'), `an AudioContext runs before any touch: ${json(states)}`);
});

check('touch drag places a tutorial piece', async () => {
  const ready = await game.waitForState((s) => s.typePlay === 'Tutorial' && s.rack?.[1]?.state === 'Show',
    20000, 'the tutorial piece in slot 1');
  expect(ready.rack[0].state === 'Null' && ready.rack[2].state === 'Null', `rack ${json(ready.rack)}`);
  const move = await dragBestMove(1);
  firstTouchDone = true;
  expect(move.lines > 0, `no move of ${ready.rack[1].kind} clears a line on ${json(ready.board.cells)}`);
  const placed = await game.waitForState((s) => s.rack[1].state === 'Null', 5000, 'slot 1 to be used')
    .catch(async () => { throw new CheckFailed(`the piece was not placed: ${json((await game.state()).rack[1])}`); });
  expect(json(placed.board.cells) === json(move.board),
    `board after the drag\n    ${json(placed.board.cells)}\n    expected\n    ${json(move.board)}`);
  expect(placed.score > ready.score, `score ${ready.score} -> ${placed.score}`);
  await page.screenshot(`${shotDir}/tutorial-placed.png`);
});

check('audio is running after the first touch', async () => {
  expect(firstTouchDone, 'no touch was made');
  const states = await pollUntil(async () => {
    const now = await game.probe('probe.audioContexts.map((context) => context.state)');
    return now.length > 0 && now.every((s) => s === 'running') ? now : null;
  }, 3000, 'every AudioContext to run').catch(async (error) => {
    throw new CheckFailed(`${error.message}: ${json(await game.probe('probe.audioContexts.map((c) => c.state)'))}`);
  });
  console.log(`    AudioContext states ${json(states)}`);
});

check('hidden page saves', async (ctx) => {
  // Board 2 of the tutorial: a game in Ingame with a piece in the rack, so going hidden saves it.
  await game.waitForState((s) => s.tutorial?.state === 'Step2' && s.rack[1].state === 'Show' && !s.carried,
    10000, 'the second tutorial board');
  await page.nextFrames(10);
  const stored = await game.storedPrefs();
  expect(!stored || stored.continue !== 1, `a game was stored before the page went hidden: ${json(stored)}`);
  savedState = await game.state();
  const framesBefore = await game.probe('probe.frameCount');
  await ctx.hide();
  try {
    const prefs = await pollUntil(async () => {
      const now = await game.storedPrefs();
      return now?.continue === 1 ? now : null;
    }, 5000, 'IndexedDB to hold "continue": 1').catch(async (error) => {
      // A hidden page gets no animation frames: a save left to the next frame waits for the page's return.
      const frames = (await game.probe('probe.frameCount')) - framesBefore;
      throw new CheckFailed(`${error.message}; stored: ${json(await game.storedPrefs())}; ` +
        `${frames} animation frames ran while hidden`);
    });
    const expected = continueData(savedState);
    expect(prefs.continuedata === expected, `continuedata\n    ${prefs.continuedata}\n    expected\n    ${expected}`);
  } finally {
    await ctx.show();
  }
});

check('reload restores the saved game', async () => {
  expect(savedState, 'no game was saved');
  await page.reload();
  await game.waitForGame(30000);
  const restored = await game.waitForState((s) => s.scene === 'MainScene' && s.rack?.some((slot) => slot.state !== 'Null'),
    20000, 'the restored rack');
  expect(restored.typePlay === 'Normal', `play type ${restored.typePlay} (the tutorial is over)`);
  expect(json(restored.board.cells) === json(savedState.board.cells),
    `board\n    ${json(restored.board.cells)}\n    saved\n    ${json(savedState.board.cells)}`);
  expect(restored.score === savedState.score, `score ${restored.score}, saved ${savedState.score}`);
  const rack = (s) => s.rack.map((slot) => (slot.state === 'Null' ? '' : `${slot.kind}-${slot.rotateTime}`));
  expect(json(rack(restored)) === json(rack(savedState)), `rack ${json(rack(restored))}, saved ${json(rack(savedState))}`);
  await page.screenshot(`${shotDir}/restored.png`);
});

check('phone portrait 390 x 844 at DPR 3 draws at 1170 x 2532', async () => {
  await page.setViewport(390, 844, 3);
  const canvas = await pollUntil(async () => {
    await page.nextFrames(2);
    const now = await game.canvas();
    return now.pixelWidth === 1170 && now.pixelHeight === 2532 ? now : null;
  }, 5000, 'the canvas to be 1170 x 2532').catch(async (error) => {
    throw new CheckFailed(`${error.message}: ${json(await game.canvas())}`);
  });
  expect(canvas.width === 390 && canvas.height === 844, `canvas CSS size ${canvas.width} x ${canvas.height}`);
  await page.nextFrames(10);
  const state = await game.state();
  expect(state.screen.width === 390 && state.screen.height === 844, `screen ${json(state.screen)}`);
  const shot = await page.screenshot(`${shotDir}/portrait-390x844-dpr3.png`);
  expect(shot[0] === 1170 && shot[1] === 2532, `screenshot ${shot.join(' x ')}`);
});

check('landscape 844 x 390 shows the whole board', async () => {
  await page.setViewport(844, 390, 3);
  await game.waitForState((s) => s.screen.width === 844 && s.screen.height === 390,
    5000, 'the game to take the 844 x 390 screen');
  await page.nextFrames(10);
  await page.screenshot(`${shotDir}/landscape-844x390-dpr3.png`);
  const { board, layout } = await game.state();
  const inside = ([left, top, right, bottom]) => left >= 0 && top >= 0 && right <= 844 && bottom <= 390;
  // Every cell, from the cell centres and one cell's size...
  const { x0, y0, dx, dy } = board.cellCenter;
  const xs = [x0 - Math.abs(dx) / 2, x0 + (board.cols - 1) * dx + Math.abs(dx) / 2];
  const ys = [y0 - Math.abs(dy) / 2, y0 + (board.rows - 1) * dy + Math.abs(dy) / 2];
  const cells = [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
  expect(inside(cells), `board cells span ${json(cells)}, not inside 844 x 390`);
  // ...and the board's whole drawing with its frame, where the snapshot gives it.
  if (board.rect) expect(inside(board.rect), `board rect ${json(board.rect)} not inside 844 x 390`);
  else console.log('    note: the snapshot has no board.rect; the cells alone were checked');
  if (layout !== undefined) expect(layout === 'landscape', `layout ${layout}`);
});

check('page runs with no console error', async () => {
  const errors = pageErrors(page);
  expect(errors.length === 0, `console errors:\n    ${errors.join('\n    ')}`);
});

async function main() {
  const started = Date.now();
  if (!existsSync(`${webDir}/index.html`)) {
    console.error(`no ${webDir}/index.html: build the page first (./scripts/web.sh)`);
    console.log(`0 passed, ${cases.length} failed`);
    return 1;
  }
  mkdirSync(shotDir, { recursive: true });
  const server = await new StaticServer(webDir).start();
  let browser = null;
  let connection = null;
  let passed = 0;
  let failed = 0;
  try {
    browser = await Chromium.launch();
    connection = await DevToolsConnection.open(browser.webSocketUrl);
    page = await PageSession.open(connection);
    game = new OctilePage(page);
    // The page going hidden as on a phone's app switch: its window minimised and back.
    const { windowId } = await connection.send('Browser.getWindowForTarget', { targetId: page.targetId });
    const windowState = (state) => connection.send('Browser.setWindowBounds', { windowId, bounds: { windowState: state } });
    const ctx = {
      origin: server.origin,
      gameRuns: false,
      hide: async () => {
        await windowState('minimized');
        await page.waitFor(`document.visibilityState === 'hidden'`, 5000, 'the page to be hidden');
      },
      show: async () => {
        await windowState('normal');
        await page.waitFor(`document.visibilityState === 'visible'`, 5000, 'the page to be visible');
      },
    };
    for (const { name, run } of cases) {
      const t0 = Date.now();
      try {
        // Once the game has not started, every later case would only wait out its own timeout.
        if (passed + failed > 0 && !ctx.gameRuns) throw new CheckFailed('the game did not start');
        await run(ctx);
        passed += 1;
        console.log(`ok    ${name} (${Date.now() - t0} ms)`);
      } catch (error) {
        failed += 1;
        // A failed wait says where in this file it waited; a failed check says it all.
        const where = error instanceof CheckFailed ? null : error.stack?.match(/browser_test\.mjs:\d+/)?.[0];
        console.log(`FAIL  ${name} (${Date.now() - t0} ms)\n    ${error.message}${where ? ` (at ${where})` : ''}`);
      }
    }
  } catch (error) {
    console.error(`the browser could not be driven: ${error.message}`);
    failed = cases.length - passed;
  } finally {
    connection?.close();
    await browser?.close();
    await server.stop();
  }
  console.log(`screenshots in ${shotDir}; ${((Date.now() - started) / 1000).toFixed(1)} s`);
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0 ? 0 : 1;
}

process.exitCode = await main();
