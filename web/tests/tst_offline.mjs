// After one visit the site needs the network no more: the first game's page has the service worker
// keep the site, and Chromium finds the site installable (Page.getInstallabilityErrors lists nothing);
// a second game then takes nothing from the network (every response from the service worker or the
// browser's cache), and only the files of the page's language were fetched at all; with the server
// gone, the second game's page loads again and its game starts, and so does the index.
import { GamePage, Patience, assert, run, watchNetwork } from "./browser.mjs";

run("web_offline", async (browser, site, server) => {
    const first = await GamePage.open(browser, site, "Kellisto");
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await first.page.createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, [], "Chromium's reasons the site is not installable");
    first.finish();

    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 720 });
    const network = await watchNetwork(page);
    const second = new GamePage(page, "memory");
    await page.goto(`${site}/memory.html`, { waitUntil: "load", timeout: 3 * Patience });
    await page.waitForFunction(() => window.smallgames.window !== null, { timeout: 3 * Patience });
    assert.deepEqual(network.transfers, [], "what the second game took from the network");

    const language = await page.evaluate(() => window.smallgamesPage.language);
    const languageFiles = await page.evaluate(() => window.smallgamesPage.site.languages);
    const ours = new Set(languageFiles[language].map((file) => `/${file.url}`));
    const fetched = server.requests.filter((request) => request.path.startsWith("/languages/"));
    assert.ok(fetched.length > 0, "the language's files were fetched");
    assert.deepEqual(fetched.filter((request) => !ours.has(request.path)), [],
                     `the files of a language other than ${language}`);

    server.close();
    await page.reload({ waitUntil: "load", timeout: 3 * Patience });
    await page.waitForFunction(() => window.smallgames.window !== null, { timeout: 3 * Patience });
    assert.equal(await second.missingCharacters(), "", "the language's faces, offline");
    await page.goto(`${site}/index.html`, { waitUntil: "load", timeout: 3 * Patience });
    const icons = await page.$$eval(".games img", (images) => images.map((image) => image.naturalWidth));
    assert.ok(icons.length === 5 && icons.every((width) => width > 0), "the index and its icons, offline");
    second.finish();
});
