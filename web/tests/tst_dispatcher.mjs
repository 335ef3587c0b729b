// The two waits our patches to Qt's wasm event dispatcher mend, each in the check program's page, in
// a browser of its own: a modal exec() entered with a deferred delete pending returns when a timer
// accepts its dialog, and a wait for more events ends when its timer fires, both with no input at
// all. Unmended, the first page freezes and the second waits for ever.
import { assert, launch, serve } from "./browser.mjs";
import fs from "node:fs";

async function outcome(site, hash) {
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.goto(`${site}/web_dispatcher_check.html${hash}`);
        const reported = page.waitForFunction(() => window.dispatcherCheck, { timeout: 0 })
            .then((handle) => handle.jsonValue());
        const late = new Promise((resolve) => setTimeout(() => resolve("nothing within 10 s"), 10000));
        return await Promise.race([reported, late]);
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
    assert.match(modal, /^exec returned 1 after \d+ ms$/);
    const milliseconds = Number(/^wait ended after (\d+) ms$/.exec(wait)?.[1]);
    assert.ok(milliseconds >= 250 && milliseconds < 2000, `the wait ended with its timer: ${wait}`);
} catch (error) {
    failed = true;
    console.error(error.stack || error);
} finally {
    site.server.close();
}
process.exit(failed ? 1 : 0);
