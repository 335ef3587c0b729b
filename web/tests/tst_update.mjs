// A new build replaces the site the service worker keeps: a player visits a copy of the site, the copy
// is then made again by makesite.py from sources with one text changed, and on the player's next
// visit the new build's worker takes over and keeps only the new build's files (the old build's cache
// is gone), and the visit after shows the new text.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { Patience, assert, launch, serve } from "./browser.mjs";

const work = fs.mkdtempSync(path.join(os.tmpdir(), "smallgames-update-"));
const folder = path.join(work, "site");
fs.cpSync(process.env.WEB_SITE, folder, { recursive: true });
const description = JSON.parse(fs.readFileSync(process.env.WEB_SITE_DESCRIPTION, "utf8"));
const sources = path.join(work, "sources");
fs.cpSync(description.sources, sources, { recursive: true });
const texts = JSON.parse(fs.readFileSync(path.join(sources, "texts.json"), "utf8"));
const NewHeading = `${texts["zh-Hant"].siteName} 2`;
texts["zh-Hant"].siteName = NewHeading;
fs.writeFileSync(path.join(sources, "texts.json"), JSON.stringify(texts));
fs.writeFileSync(path.join(work, "site.json"), JSON.stringify({ ...description, sources }));

const site = await serve(folder);
const browser = await launch();
let failed = false;
try {
    const page = await browser.newPage();
    await page.goto(`${site.url}/index.html`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const heading = () => page.evaluate(() => document.querySelector("h1").textContent);
    const oldHeading = await heading();

    execFileSync("/usr/bin/python3", [process.env.WEB_MAKESITE, path.join(work, "site.json"), folder,
                                      path.join(work, "record.txt")]);
    const version = /const version = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(folder, "sw.js"), "utf8"))[1];
    await page.reload();
    // The old build's worker answered this visit; the new one installs beside it and takes over.
    assert.equal(await heading(), oldHeading);
    await page.waitForFunction(async (kept) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === kept &&
               navigator.serviceWorker.controller?.state === "activated";
    }, { polling: 200, timeout: Patience }, `smallgames-${version}`);
    await page.reload();
    assert.equal(await heading(), NewHeading, "the new build's page on the next visit");
    console.log("web_update: passed");
} catch (error) {
    failed = true;
    console.error(`web_update: FAILED\n${error.stack || error}`);
} finally {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    site.close();
    fs.rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
