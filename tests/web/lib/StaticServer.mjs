// A static file server for one folder on 127.0.0.1 (a free port): what a plain web host does,
// no special headers. It keeps a record of what it served, so a benchmark can add up the transfer.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.ttf': 'font/ttf',
  '.css': 'text/css; charset=utf-8',
  '.ico': 'image/x-icon',
};

export class StaticServer {
  constructor(root) {
    this.root = normalize(root);
    this.served = [];  // {path, file, bytes} of every 200 answer, in order
    this.server = createServer((request, response) => this.answer(request, response));
  }

  async start() {
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(0, '127.0.0.1', resolve);
    });
    this.origin = `http://127.0.0.1:${this.server.address().port}`;
    return this;
  }

  // Only files inside the root are served: the request's path is decoded and normalised first, so
  // "..", encoded slashes and the like cannot leave the folder.
  fileFor(urlPath) {
    let path;
    try {
      path = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
      return null;
    }
    if (path.includes('\0')) return null;
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(this.root, path));
    return file.startsWith(this.root + sep) ? file : null;
  }

  answer(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    const file = this.fileFor(request.url);
    let size = -1;
    try {
      const stat = file ? statSync(file) : null;
      if (stat?.isFile()) size = stat.size;
    } catch {
      // no such file
    }
    if (size < 0) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-store',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    this.served.push({ path: request.url, file, bytes: size });
    createReadStream(file).pipe(response);
  }

  async stop() {
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
  }
}
