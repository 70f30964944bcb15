// SPDX-License-Identifier: MIT
// Keeps the site's own files, so that after one visit the page works
// offline. The build writes the list and a version taken from the files'
// content: a build that changes any of them brings a new cache, and the
// old one is deleted. Nothing else is ever cached (the packages under
// descargas/ are fetched as always).
"use strict";
const files = [@ZELPOMIX_SITE_FILES@];
const cacheName = "zelpomix-@ZELPOMIX_SITE_VERSION@";
const kept = new Set(files.map((file) => new URL(file, location).href));

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        // Past any copy in the browser's HTTP cache, which may be older than
        // this version's list.
        await cache.addAll(files.map((file) => new Request(file, { cache: "no-cache" })));
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith("zelpomix-") && name !== cacheName) await caches.delete(name);
        }
    })());
});

self.addEventListener("fetch", (event) => {
    // A page's address keeps its fragment here (the form's values), and
    // may carry a query: neither changes the file. A folder is its
    // index.html.
    const url = new URL(event.request.url);
    url.search = "";
    url.hash = "";
    if (url.pathname.endsWith("/")) url.pathname += "index.html";
    if (event.request.method !== "GET" || !kept.has(url.href)) return;
    event.respondWith((async () => {
        const cached = await caches.match(url.href, { cacheName });
        return cached ?? fetch(event.request);
    })());
});
