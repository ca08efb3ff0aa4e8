// Every wait in the browser tools is bounded: a promise that does not settle in time rejects with
// what it was waiting for, so a hung page fails with a message instead of hanging the run.
export function bounded(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms waiting for ${what}`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

export const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` (sync or async) until it gives a truthy value, which it returns; the last error the
// probe threw, if any, is named in the timeout message.
export async function pollUntil(probe, ms, what, everyMs = 50) {
  const end = Date.now() + ms;
  let lastError = null;
  for (;;) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    if (Date.now() >= end) {
      const why = lastError ? ` (last error: ${lastError.message})` : '';
      throw new Error(`timed out after ${ms} ms waiting for ${what}${why}`);
    }
    await delay(everyMs);
  }
}
