// Debian's chromium, headless, driven by playwright-core (no browser of its own is downloaded),
// with every request that is not the page's own file refused and counted.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { root } from './load.mjs';

export const pageFile = process.env.VORNETA_PAGE ?? path.join(root, 'build-web', 'vorneta.html');
export const pageUrl = pathToFileURL(pageFile).href;

export async function openBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// A page of the file, opened with the network blocked; `outside` lists what it tried to fetch.
export async function openPage(browser, { query = '', viewport = { width: 1024, height: 768 }, scale = 1 } = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale });
  const outside = [];
  // Everything that would leave the machine is refused (the page's own file is not routed).
  await context.route(/^(https?|wss?|ftp):/, (route) => route.abort());
  const page = await context.newPage();
  page.on('request', (request) => {
    if (!/^(file|data|blob):/.test(request.url())) outside.push(request.url());
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(pageUrl + query);
  await page.waitForSelector('html[data-ready="true"]', { state: 'attached', timeout: 10000 });
  return { page, context, outside, errors };
}
