// Runs inside octile.js, before the game: the data folder in IndexedDB, and the functions the
// game calls on the page (octileSyncStorage, octileFirstFrame, octileStopped) and the page's
// window.octile.

// The game's data folder (SDL's /libsdl/...) is kept in IndexedDB; the game starts once it is read.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('octile-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('octile: the saved data could not be read (' + error + ')');
    removeRunDependency('octile-storage');
  });
});

// After a write the folder goes to IndexedDB: one sync at a time, and writes made during one
// are carried by a single next one.
var octileStorage = { syncing: false, again: false };
Module.octileSyncStorage = function () {
  if (octileStorage.syncing) {
    octileStorage.again = true;
    return;
  }
  octileStorage.syncing = true;
  FS.syncfs(false, function (error) {
    octileStorage.syncing = false;
    if (error) console.error('octile: the game could not be saved (' + error + ')');
    if (octileStorage.again) {
      octileStorage.again = false;
      Module.octileSyncStorage();
    }
  });
};

Module.octileFirstFrame = function () {
  window.octile.firstFrameTime = performance.now();
  if (Module.onFirstFrame) Module.onFirstFrame();
  window.dispatchEvent(new Event('octile-first-frame'));
};

Module.octileStopped = function (message) {
  if (Module.onStopped) Module.onStopped(message);
};

// The page's handle on the game: the state snapshot and script commands, in CSS pixels. Until
// the first frame is drawn the game is not there to ask: state() is null and command() says so.
function octileRunning() { return window.octile.firstFrameTime !== null; }
window.octile = {
  firstFrameTime: null,
  state: function () { return octileRunning() ? Module.ccall('octile_state', 'string', [], []) : null; },
  // "" when taken, else what is wrong with the line.
  command: function (line) {
    if (!octileRunning()) return 'the game is not running yet';
    return Module.ccall('octile_command', 'string', ['string'], [String(line)]);
  },
  // Frames run so far; 0 until the first is drawn.
  get frame() { return Module.calledRun ? Module._octile_frame() : 0; },
};
