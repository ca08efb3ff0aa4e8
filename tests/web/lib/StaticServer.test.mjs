// The static server answers only for files inside its folder, whatever the request's path says.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { StaticServer } from './StaticServer.mjs';

// A raw request: the path goes out as written, not normalised by a URL parser on our side.
function fetchRaw(origin, path, method = 'GET') {
  const { hostname, port } = new URL(origin);
  return new Promise((resolve, reject) => {
    const req = request({ hostname, port, path, method }, (res) => {
      let body = '';
      res.on('data', (chunk) => (body += chunk));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('StaticServer, ServesOnlyInsideItsFolder', async () => {
  const top = mkdtempSync(join(tmpdir(), 'octile-server-'));
  mkdirSync(join(top, 'site', 'sub'), { recursive: true });
  writeFileSync(join(top, 'secret.txt'), 'secret');
  writeFileSync(join(top, 'site', 'index.html'), 'home');
  writeFileSync(join(top, 'site', 'sub', 'index.html'), 'sub');
  writeFileSync(join(top, 'site', 'game.wasm'), 'wasm');
  const server = await new StaticServer(join(top, 'site')).start();
  try {
    const cases = [
      ['/index.html', 200, 'home'],
      ['/', 200, 'home'],
      ['/sub/', 200, 'sub'],
      ['/index.html?demo=4&seed=1', 200, 'home'],
      ['/game.wasm', 200, 'wasm'],
      ['/missing.js', 404],
      ['/../secret.txt', 404],
      ['/%2e%2e/secret.txt', 404],
      ['/%2e%2e%2fsecret.txt', 404],
      ['/sub/..%2f..%2fsecret.txt', 404],
      ['/index.html%00.png', 404],
      ['/%E0%A4%A', 404],
      ['/sub', 404],
    ];
    for (const [path, status, body] of cases) {
      const answer = await fetchRaw(server.origin, path);
      assert.equal(answer.status, status, path);
      if (body !== undefined) assert.equal(answer.body, body, path);
    }
    assert.equal((await fetchRaw(server.origin, '/game.wasm')).type, 'application/wasm');
    assert.equal((await fetchRaw(server.origin, '/index.html', 'POST')).status, 405);
    assert.deepEqual(server.served.map(({ path }) => path),
      ['/index.html', '/', '/sub/', '/index.html?demo=4&seed=1', '/game.wasm', '/game.wasm']);
  } finally {
    await server.stop();
    rmSync(top, { recursive: true, force: true });
  }
});
