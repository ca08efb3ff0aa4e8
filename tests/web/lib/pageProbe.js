// Runs in the page before any of its own scripts (Page.addScriptToEvaluateOnNewDocument) and
// records what the tests and the benchmark read back through window.__octileProbe: when the first
// frame was drawn, each animation frame's cost, the audio contexts the page made, its wasm memory.
(() => {
  const probe = {
    firstDraw: null,   // performance.now() of the first draw call on any canvas
    firstFrame: null,  // end of the animation frame that made it: the frame is presented then
    frames: [],        // [start, duration] of the latest animation-frame callbacks, ms
    frameCount: 0,     // animation-frame callbacks run so far
    audioContexts: [],
    memories: [],
  };
  Object.defineProperty(window, '__octileProbe', { value: probe });

  const drawCalls = [];
  const watch = (proto, names) => {
    if (!proto) return;
    for (const name of names) {
      const original = proto[name];
      if (typeof original !== 'function') continue;
      drawCalls.push([proto, name, original]);
      proto[name] = function (...args) {
        if (probe.firstDraw === null) probe.firstDraw = performance.now();
        return original.apply(this, args);
      };
    }
  };
  watch(window.WebGLRenderingContext?.prototype, ['clear', 'drawArrays', 'drawElements']);
  watch(window.WebGL2RenderingContext?.prototype, ['clear', 'drawArrays', 'drawElements']);
  watch(window.CanvasRenderingContext2D?.prototype, ['putImageData', 'drawImage', 'fillRect']);
  // Once seen, the draw calls get their own functions back: the frames measured later pay nothing.
  const unwatch = () => {
    for (const [proto, name, original] of drawCalls) proto[name] = original;
  };

  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      const end = performance.now();
      probe.frameCount += 1;
      probe.frames.push([start, end - start]);
      if (probe.frames.length > 20000) probe.frames.splice(0, 10000);
      if (probe.firstDraw !== null && probe.firstFrame === null) {
        probe.firstFrame = end;
        unwatch();
      }
    }
  });

  const Audio = window.AudioContext;
  if (Audio) {
    window.AudioContext = class extends Audio {
      constructor(...args) {
        super(...args);
        probe.audioContexts.push(this);
      }
    };
  }

  const keepMemory = (result) => {
    // An optimised build renames its exports: the memory is whichever export is one.
    const exports = (result?.instance ?? result)?.exports ?? {};
    for (const value of Object.values(exports)) if (value instanceof WebAssembly.Memory) probe.memories.push(value);
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (original) WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keepMemory);
  }
  const Memory = WebAssembly.Memory;
  WebAssembly.Memory = function (...args) {
    const memory = new Memory(...args);
    probe.memories.push(memory);
    return memory;
  };
  WebAssembly.Memory.prototype = Memory.prototype;
})();
