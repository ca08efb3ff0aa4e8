// Plays the game from its state snapshot, as the native test bot does: which move a rack piece
// makes (the most lines, the first found keeps a tie), where a finger must go for it, what the
// board is after it, and the continue data the game stores for a snapshot.

const piece = (slot) => slot.offsets.map(([r, c]) => [r, c]);

// Whether the piece fits with its first cell on (row, col) of `cells` (cells[row][col], -1 empty).
function fits(cells, offsets, row, col) {
  const [r0, c0] = offsets[0];
  return offsets.every(([r, c]) => {
    const rr = row + r - r0;
    const cc = col + c - c0;
    return rr >= 0 && cc >= 0 && rr < cells.length && cc < cells[0].length && cells[rr][cc] < 0;
  });
}

// The board after the piece is placed and every full row and column (judged together) is cleared.
export function boardAfter(cells, offsets, row, col, color) {
  const board = cells.map((line) => [...line]);
  const [r0, c0] = offsets[0];
  for (const [r, c] of offsets) board[row + r - r0][col + c - c0] = color;
  const rows = board.map((line, r) => (line.every((v) => v >= 0) ? r : -1)).filter((r) => r >= 0);
  const cols = board[0].map((_, c) => c).filter((c) => board.every((line) => line[c] >= 0));
  for (const r of rows) board[r].fill(-1);
  for (const c of cols) for (const line of board) line[c] = -1;
  return { board, lines: rows.length + cols.length };
}

// The move of rack slot `index` that clears the most lines, or null when it fits nowhere.
export function bestMove(state, index) {
  const slot = state.rack[index];
  if (slot.state !== 'Show') return null;
  const offsets = piece(slot);
  const cells = state.board.cells;
  let best = null;
  for (let row = 0; row < cells.length; ++row) {
    for (let col = 0; col < cells[0].length; ++col) {
      if (!fits(cells, offsets, row, col)) continue;
      const after = boardAfter(cells, offsets, row, col, slot.color);
      if (!best || after.lines > best.lines) best = { slot: index, row, col, ...after };
    }
  }
  return best;
}

// Screen pixels of a world point (x = column, y = row).
function screenOf(state, x, y) {
  const { x0, y0, dx, dy } = state.board.cellCenter;
  return [x0 + x * dx, y0 + y * dy];
}

// The finger's path for `move`: from the slot's centre to where the carried piece (held
// distanceTouch above the finger, centred on its cells) puts its first cell on the target, in
// `steps` even steps, each point moved by `origin` (the canvas's place in the page).
export function fingerPath(state, move, steps, origin = [0, 0]) {
  const offsets = piece(state.rack[move.slot]);
  const meanRow = offsets.reduce((sum, [r]) => sum + r, 0) / offsets.length;
  const meanCol = offsets.reduce((sum, [, c]) => sum + c, 0) / offsets.length;
  const [r0, c0] = offsets[0];
  const to = screenOf(state, move.col - (c0 - meanCol), move.row - state.distanceTouch - (r0 - meanRow));
  const from = state.rack[move.slot].center;
  const path = [];
  for (let i = 0; i <= steps; ++i) {
    const t = i / steps;
    path.push([origin[0] + from[0] + (to[0] - from[0]) * t, origin[1] + from[1] + (to[1] - from[1]) * t]);
  }
  return path;
}

// The continue data the game stores when sent to the background in this state: the cells from
// the bottom row up, each colour + 1 (0 empty) and "-", then "+score" and "+kind-turns" per slot.
export function continueData(state) {
  const cells = state.board.cells.map((line) => line.map((v) => `${v + 1}-`).join('')).join('');
  const slots = state.rack.map((slot) => (slot.state === 'Null' ? '' : `${slot.kind}-${slot.rotateTime}`));
  return [cells, String(state.score), ...slots].join('+');
}
