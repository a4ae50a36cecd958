// SPDX-License-Identifier: GPL-3.0-or-later
// A plain static web server for a folder, on 127.0.0.1 at a free port, as any
// server would hand out the page: files by path, nothing else.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';

const contentTypes = { '.html': 'text/html; charset=utf-8' };

// Resolves to { url, close } once the server listens; url has no trailing slash.
// headers go with every file, as a server's settings may add them.
export async function serveFolder(folder, headers = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = resolve(join(root, decodeURIComponent(new URL(request.url, 'http://host').pathname)));
    try {
      if (!path.startsWith(root + sep)) throw new Error('outside the folder');
      const body = await readFile(path);
      response.writeHead(200, { ...headers, 'Content-Type': contentTypes[extname(path)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found');
    }
  });
  await new Promise(done => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise(done => { server.close(done); server.closeAllConnections(); }),
  };
}
