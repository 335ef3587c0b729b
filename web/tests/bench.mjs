// The web site's figures: each file's size, raw and gzip (level 9, as the local server sends it),
// the whole site's, and for each game the time from its page's load event (and from the start of the
// navigation) until its window is shown, over several fresh loads from the local server, which
// serves gzip. Prints a table; it asserts nothing.
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { launch } from "./browser.mjs";

const site = process.env.WEB_SITE;
const rounds = Number(process.env.BENCH_ROUNDS || 7);

function sizes() {
    const rows = [];
    const walk = (folder) => {
        for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
            const file = path.join(folder, entry.name);
            if (entry.isDirectory()) {
                walk(file);
                continue;
            }
            const data = fs.readFileSync(file);
            rows.push({ file: path.relative(site, file), raw: data.length,
                        gzip: zlib.gzipSync(data, { level: 9 }).length });
        }
    };
    walk(site);
    return rows.sort((a, b) => b.raw - a.raw);
}

async function startServer() {
    const server = spawn("/usr/bin/python3", [process.env.WEB_SERVER, site, "--port", "0"],
                         { stdio: ["ignore", "pipe", "ignore"] });
    const address = await new Promise((resolve) => {
        server.stdout.on("data", (chunk) => {
            const match = /at (http:\/\/127\.0\.0\.1:\d+)\//.exec(String(chunk));
            if (match)
                resolve(match[1]);
        });
    });
    return { server, address };
}

async function readyTimes(browser, address, program) {
    const times = [];
    for (let round = 0; round < rounds; ++round) {
        const context = await browser.createBrowserContext(); // nothing cached from the last load
        const page = await context.newPage();
        await page.setViewport({ width: 1024, height: 720 });
        await page.goto(`${address}/${program}.html`, { waitUntil: "load" });
        await page.waitForFunction(() => window.smallgames && window.smallgames.shownAt, { timeout: 30000 });
        times.push(await page.evaluate(() => ({
            afterLoad: window.smallgames.shownAt - performance.getEntriesByType("navigation")[0].loadEventEnd,
            afterStart: window.smallgames.shownAt,
        })));
        await context.close();
    }
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    return { afterLoad: median(times.map((time) => time.afterLoad)),
             afterStart: median(times.map((time) => time.afterStart)),
             worst: Math.max(...times.map((time) => time.afterLoad)) };
}

const rows = sizes();
const kib = (bytes) => (bytes / 1024).toFixed(0).padStart(8);
console.log("file                              raw KiB  gzip KiB");
for (const row of rows)
    console.log(`${row.file.padEnd(32)}${kib(row.raw)}  ${kib(row.gzip)}`);
const total = rows.reduce((sum, row) => ({ raw: sum.raw + row.raw, gzip: sum.gzip + row.gzip }),
                          { raw: 0, gzip: 0 });
console.log(`${"whole site".padEnd(32)}${kib(total.raw)}  ${kib(total.gzip)}`);

const { server, address } = await startServer();
const browser = await launch();
try {
    console.log(`\nready after the page's load, median of ${rounds} fresh loads (ms): after load / after navigation start / worst after load`);
    for (const program of process.argv.slice(2)) {
        const time = await readyTimes(browser, address, program);
        console.log(`${program.padEnd(10)} ${time.afterLoad.toFixed(0).padStart(6)} ${time.afterStart.toFixed(0).padStart(6)} ${time.worst.toFixed(0).padStart(6)}`);
    }
} finally {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    server.kill();
}
