// The web site's figures, served by web/serve.py and loaded in headless Chromium; prints tables and
// asserts nothing:
// - every file of the site, raw and as the gzip and brotli copies a browser is sent;
// - a first visit to one game in each language the pages speak: everything the server sent for it
//   (headers and bodies, the service worker's own requests and Chromium's look at the manifest
//   included) and what the page itself took (DevTools' encodedDataLength);
// - on a 1.6 and a 10 Mbit/s link with 150 ms of latency (DevTools' emulation), the time from the start
//   of the navigation until the bar of bytes first moved and until the game's window was shown: cold
//   (nothing kept from an earlier visit), warm (the next visit, from the service worker) and offline
//   (the server gone);
// - each game's time at full speed from its page's load event until its window is shown, cold.
// Every time is the median of BENCH_ROUNDS (5) loads.
import fs from "node:fs";
import path from "node:path";
import { SlowLink, launch, serve, watchNetwork } from "./browser.mjs";

const site = process.env.WEB_SITE;
const rounds = Number(process.env.BENCH_ROUNDS || 5);
const programs = process.argv.slice(2);
const Visited = "Kellisto";
const Links = [["1.6 Mbit/s", SlowLink],
               ["10 Mbit/s", { ...SlowLink, downloadThroughput: 1250000, uploadThroughput: 625000 }]];
const Languages = [["zh-TW", "zh-Hant"], ["en-US", "en"], ["zh-CN", "zh-Hans"]];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => (bytes / 1000).toFixed(1).padStart(9);
const seconds = (milliseconds) => (milliseconds / 1000).toFixed(2).padStart(7);

function sizes() {
    const rows = [];
    const walk = (folder) => {
        for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
            const file = path.join(folder, entry.name);
            if (entry.isDirectory())
                walk(file);
            else if (!/\.(br|gz)$/.test(entry.name)) {
                const size = (copy) => (fs.existsSync(copy) ? fs.statSync(copy).size : fs.statSync(file).size);
                rows.push({ file: path.relative(site, file), raw: fs.statSync(file).size,
                            gzip: size(`${file}.gz`), brotli: size(`${file}.br`) });
            }
        }
    };
    walk(site);
    return rows.sort((a, b) => b.raw - a.raw);
}

// A page that notes when its bar first moved and gives the times of its load, from the navigation's
// start, once its game's window is shown.
async function timedPage(context, link) {
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 720 });
    await page.evaluateOnNewDocument(() => {
        document.addEventListener("DOMContentLoaded", () => {
            const bar = document.getElementById("progress");
            new MutationObserver(() => {
                if (bar.value > 0 && window.barMovedAt === undefined)
                    window.barMovedAt = performance.now();
            }).observe(bar, { attributes: true });
        });
    });
    const network = await watchNetwork(page);
    if (link)
        await network.emulate(link);
    return { page, network };
}

async function load(page, url) {
    await page.goto(url, { waitUntil: "load", timeout: 0 });
    await page.waitForFunction(() => window.smallgames.shownAt !== null, { timeout: 0 });
    return page.evaluate(() => ({
        shown: window.smallgames.shownAt, barMoved: window.barMovedAt ?? null,
        afterLoad: window.smallgames.shownAt - performance.getEntriesByType("navigation")[0].loadEventEnd,
    }));
}

async function firstVisit([tag, language]) {
    const server = await serve(site);
    const browser = await launch({ languages: [tag] });
    try {
        const { page, network } = await timedPage(browser.defaultBrowserContext());
        await load(page, `${server.url}/${Visited}.html`);
        await page.evaluate(() => navigator.serviceWorker.ready);
        const cdp = await page.createCDPSession();
        await cdp.send("Page.getInstallabilityErrors");
        await page.close();
        const sum = (items) => items.reduce((total, item) => total + item.bytes, 0);
        return { language, sent: sum(server.requests), requests: server.requests.length,
                 page: sum(network.transfers) };
    } finally {
        await browser.close();
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
        server.close();
    }
}

// Cold, then warm, on `link`; then, with the server gone, offline.
async function visits(link) {
    const times = { cold: [], coldBar: [], warm: [], offline: [] };
    const browser = await launch();
    try {
        for (let round = 0; round < rounds; ++round) {
            const server = await serve(site);
            const context = await browser.createBrowserContext();
            const url = `${server.url}/${Visited}.html`;
            const coldPage = (await timedPage(context, link)).page;
            const cold = await load(coldPage, url);
            times.cold.push(cold.shown);
            times.coldBar.push(cold.barMoved);
            await coldPage.evaluate(() => navigator.serviceWorker.ready);
            times.warm.push((await load((await timedPage(context, link)).page, url)).shown);
            server.close();
            times.offline.push((await load((await timedPage(context)).page, url)).shown);
            await context.close();
        }
    } finally {
        await browser.close();
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    }
    return times;
}

async function readyAfterLoad(program) {
    const server = await serve(site);
    const browser = await launch();
    const times = [];
    try {
        for (let round = 0; round < rounds; ++round) {
            const context = await browser.createBrowserContext();
            times.push(await load((await timedPage(context)).page, `${server.url}/${program}.html`));
            await context.close();
        }
    } finally {
        await browser.close();
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
        server.close();
    }
    return { afterLoad: median(times.map((time) => time.afterLoad)), shown: median(times.map((time) => time.shown)),
             worst: Math.max(...times.map((time) => time.afterLoad)) };
}

console.log("file                                                    raw kB   gzip kB  brotli kB");
const rows = sizes();
for (const row of rows)
    console.log(`${row.file.padEnd(50)}${kB(row.raw)} ${kB(row.gzip)} ${kB(row.brotli)}`);
const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
console.log(`${"whole site".padEnd(50)}${kB(total("raw"))} ${kB(total("gzip"))} ${kB(total("brotli"))}`);

console.log(`\nfirst visit to ${Visited}.html: kB the server sent (requests), kB the page took`);
for (const language of Languages) {
    const visit = await firstVisit(language);
    console.log(`${visit.language.padEnd(8)} ${kB(visit.sent)} (${visit.requests}) ${kB(visit.page)}`);
}

console.log(`\n${Visited}.html, seconds from the navigation's start, median of ${rounds}: cold (the bar first moved, ` +
            "the window shown), warm, offline");
for (const [name, link] of Links) {
    const times = await visits(link);
    console.log(`${name.padEnd(11)} ${seconds(median(times.coldBar))} ${seconds(median(times.cold))} ` +
                `${seconds(median(times.warm))} ${seconds(median(times.offline))}`);
}

console.log(`\nat full speed, cold, ms, median of ${rounds}: the window shown after the load event / after the ` +
            "navigation's start / the slowest after the load event");
for (const program of programs) {
    const time = await readyAfterLoad(program);
    console.log(`${program.padEnd(10)} ${time.afterLoad.toFixed(0).padStart(6)} ${time.shown.toFixed(0).padStart(6)} ` +
                `${time.worst.toFixed(0).padStart(6)}`);
}
