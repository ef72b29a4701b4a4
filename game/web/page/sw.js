// The offline app: when first installed this worker caches every file of the
// site, and from then on serves the site from that cache, so that after one
// visit the game starts without a network. tools/web-offline.mjs writes the
// list below at each build; its version, a hash of the site's files, names
// the cache, so that a new build installs a new cache and drops the old one.
const kSite = { version: '', files: [] };
const kCache = `korvane-${kSite.version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Past the browser's HTTP cache: the files of this build, not older ones.
    await cache.addAll(kSite.files.map((f) => new Request(f, { cache: 'no-cache' })));
    // A new build takes over at once; a page already running keeps what it loaded.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith('korvane-') && key !== kCache) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  event.respondWith((async () => {
    // The site's files do not vary with the query (?lang=en).
    const hit = await caches.match(url.href, { cacheName: kCache, ignoreSearch: true });
    return hit ?? fetch(request);
  })());
});
