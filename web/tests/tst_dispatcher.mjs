// The four waits our patches to Qt's wasm event dispatcher and input mend, each in the check
// program's page, in a browser of its own: a modal exec() entered with a deferred delete pending
// returns when a timer accepts its dialog, a wait for more events ends when its timer fires, a
// zero-delay call posted as a modal dialog closes runs, all with no input at all, and a click during
// a timed wait opens a modal dialog that waits in turn, the timed wait going on after it. Unmended,
// the first page freezes, the second and fourth wait for ever, and the third freezes at the click.
import { assert, launch, serve } from "./browser.mjs";
import fs from "node:fs";

// The check's own bound runs from the program's start, not from the browser's launch: on a busy
// machine loading and compiling the module alone can take longer than any wait checked here.
const StartSeconds = 120;
const ResultSeconds = 30;

function after(seconds, value) {
    return new Promise((resolve) => setTimeout(() => resolve(value), seconds * 1000));
}

// What the check program reported, or that it did not start or said nothing in time: a frozen page
// is left to the browser's close.
async function outcome(site, hash, act = async () => {}) {
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 400, height: 300 });
        const started = (async () => {
            await page.goto(`${site}/web_dispatcher_check.html${hash}`, { timeout: 0 });
            await page.waitForFunction(() => window.dispatcherCheck !== undefined, { timeout: 0 });
            return true;
        })();
        if (!await Promise.race([started, after(StartSeconds, false)]))
            return `no start within ${StartSeconds} s`;
        const reported = (async () => {
            await act(page);
            const done = () => !["started", "waiting"].includes(window.dispatcherCheck) && window.dispatcherCheck;
            return (await page.waitForFunction(done, { timeout: 0 })).jsonValue();
        })();
        return await Promise.race([reported, after(ResultSeconds, `nothing within ${ResultSeconds} s`)]);
    } finally {
        await browser.close().catch(() => {});
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    }
}

const site = await serve(process.env.WEB_DISPATCHER_SITE);
let failed = false;
try {
    const modal = await outcome(site.url, "");
    console.log(`modal exec() with a deferred delete pending: ${modal}`);
    const wait = await outcome(site.url, "#timer");
    console.log(`wait for more events with a timer: ${wait}`);
    // The click lands in the check program's window while it waits.
    const click = await outcome(site.url, "#click", async (page) => {
        await page.waitForFunction(() => window.dispatcherCheck === "waiting", { timeout: 0 });
        await page.mouse.click(100, 60);
    });
    console.log(`a click during a timed wait opening a modal dialog: ${click}`);
    const posted = await outcome(site.url, "#posted");
    console.log(`a zero-delay call posted as a modal dialog closes: ${posted}`);
    assert.match(modal, /^exec returned 1 after \d+ ms$/);
    assert.match(click, /^wait ended after \d+ ms with 1 dialog done$/);
    assert.match(posted, /^posted call ran, the dialog closed after \d+ ms$/);
    const milliseconds = Number(/^wait ended after (\d+) ms$/.exec(wait)?.[1]);
    // With no input at all, only the timer can have ended it.
    assert.ok(milliseconds >= 250, `the wait ended with its timer: ${wait}`);
} catch (error) {
    failed = true;
    console.error(error.stack || error);
} finally {
    site.server.close();
}
process.exit(failed ? 1 : 0);
