// Serves the browser build on 127.0.0.1, compressed, with the types browsers
// insist on (wasm compiles while it downloads only as application/wasm).
// usage: node serve.mjs FOLDER [PORT]   (the tests import startServer, and
// serve files they make from `made`: a path such as /runs/a.run to its bytes)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
};
// The OGG music inside .data is compressed already; the rest packs well.
const kGzipMinimum = 1024;

export function startServer(folder, port = 0, host = '127.0.0.1', made = new Map()) {
  const root = resolve(folder);
  const packed = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const madeBody = made.get(path);
    const file = madeBody ? path : normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!madeBody && !file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    let body = madeBody, changed = 0;
    if (!body) {
      try {
        changed = (await stat(file)).mtimeMs;
        body = await readFile(file);
      } catch {
        response.writeHead(404).end();
        return;
      }
    }
    const headers = { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache' };
    if (body.length >= kGzipMinimum && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const key = `${file}:${changed}`;
      if (!packed.has(key)) packed.set(key, gzipSync(body));
      body = packed.get(key);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise(done => server.listen(port, host, () => done(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8080'] = process.argv.slice(2);
  const server = await startServer(folder, Number(port));
  console.log(`MORVANE on http://127.0.0.1:${server.address().port}/`);
}
