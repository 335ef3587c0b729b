// A first visit on a slow mobile link (1.6 Mbit/s, 150 ms of latency, as DevTools emulates it), with
// nothing in the browser's caches: the page shows the game's icon and name over a bar of the bytes
// received, which moves while the files arrive and is full when the game's window is shown. A download
// cut midway (every connection to the server closed mid-response, as a lost connection closes them)
// says so in the page's language, with a button; the button fetches what is missing and the game
// starts.
import net from "node:net";
import { FullSpeed, Patience, SlowLink, assert, run, watchNetwork } from "./browser.mjs";

const Program = "Kellisto";

// The bar's share of the bytes, the page's words under it and whether the retry button is up.
function loadingState(page) {
    return page.evaluate(() => {
        const bar = document.getElementById("progress");
        return { share: bar.value / bar.max, status: document.getElementById("status").textContent,
                 retry: !document.getElementById("retry").hidden, shown: window.smallgames.window !== null };
    });
}

// The page's texts in the language it speaks, and the language, as the page itself has them.
function pageTexts(page) {
    return page.evaluate(() => ({ language: document.documentElement.lang, ...window.smallgamesPage.texts,
                                  name: window.smallgamesPage.site.names[window.smallgames.game] }));
}

async function waitForShare(page, least, what) {
    await page.waitForFunction((least) => {
        const bar = document.getElementById("progress");
        return bar.value > least * bar.max && bar.value < bar.max;
    }, { polling: 50, timeout: 3 * Patience }, least);
    const state = await loadingState(page);
    assert.ok(!state.shown, `${what}: not yet shown`);
    return state.share;
}

// A fresh browser context holds nothing from earlier loads.
async function coldPage(browser, site) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 720 });
    const network = await watchNetwork(page);
    await network.emulate(SlowLink);
    await page.goto(`${site}/${Program}.html`, { waitUntil: "load", timeout: 3 * Patience });
    return { context, page, network };
}

async function slowLoad(browser, site) {
    const { context, page } = await coldPage(browser, site);
    const texts = await pageTexts(page);
    const panel = await page.evaluate(() => ({
        name: document.querySelector("#loading h1").textContent,
        icon: document.querySelector("#loading img").naturalWidth,
        visible: document.getElementById("loading").getBoundingClientRect().height > 0,
    }));
    assert.deepEqual(panel, { name: texts.name[texts.language], icon: 64, visible: true }, "the loading panel");

    const early = await waitForShare(page, 0, "the first bytes");
    const later = await waitForShare(page, early + 0.25, "a quarter more");
    assert.ok(later > early, `the bar moved on (${early} to ${later})`);
    assert.match((await loadingState(page)).status, /\d+%/, "the share in words");
    await page.waitForFunction(() => window.smallgames.window !== null, { timeout: 6 * Patience });
    const end = await loadingState(page);
    assert.equal(end.share, 1, "the bar full once the game is shown");
    assert.equal(await page.evaluate(() => document.getElementById("loading").getBoundingClientRect().height), 0,
                 "the panel gone once the game is shown");
    await context.close();
}

// The way to the server through a link that can be cut: DevTools' offline emulation fails only the
// requests made after it, and lets those under way finish.
async function cuttableLink(site) {
    const server = new URL(site);
    const sockets = new Set();
    const link = net.createServer((browserSide) => {
        const serverSide = net.connect(Number(server.port), server.hostname);
        for (const socket of [browserSide, serverSide]) {
            sockets.add(socket);
            socket.on("close", () => sockets.delete(socket));
            socket.on("error", () => socket.destroy());
        }
        browserSide.pipe(serverSide).pipe(browserSide);
    });
    await new Promise((resolve) => link.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${link.address().port}`,
        cut: () => sockets.forEach((socket) => socket.resetAndDestroy()),
        close: () => link.close(),
    };
}

async function cutLoad(browser, site) {
    const link = await cuttableLink(site);
    const { context, page, network } = await coldPage(browser, link.url);
    const errors = [];
    page.on("console", (message) => {
        if (message.type() === "error")
            errors.push(message.text());
    });
    const texts = await pageTexts(page);
    await waitForShare(page, 0.2, "a fifth of the bytes");
    link.cut();
    await page.waitForFunction(() => !document.getElementById("retry").hidden, { timeout: 2 * Patience });
    const failed = await loadingState(page);
    assert.equal(failed.status, texts.failed, "the page says the download failed");
    assert.ok(failed.share > 0 && failed.share < 1, "the bar shows what came");
    assert.equal(await page.$eval("#retry", (button) => button.textContent), texts.retry);

    await network.emulate(FullSpeed);
    await page.click("#retry");
    await page.waitForFunction(() => window.smallgames.window !== null, { timeout: 3 * Patience });
    assert.equal((await loadingState(page)).share, 1);
    // The browser reports each request the cut broke, and nothing else.
    assert.deepEqual(errors.filter((text) => !/net::ERR_/.test(text)), [], "console errors beside the cut's");
    await context.close();
    link.close();
}

run("web_loading", async (browser, site) => {
    await slowLoad(browser, site);
    await cutLoad(browser, site);
});
