// The site's index: every game listed with its icon and name, each link opening that game's page,
// titled with the game's name, whose window is shown and has the keyboard; at device pixel ratio 2
// the canvas has twice the pixels of its size on the page; the close button of each game's window
// brings the list back.
import { GamePage, Patience, assert, run } from "./browser.mjs";

run("web_index", async (browser, site) => {
    const page = await browser.newPage();
    await page.goto(`${site}/index.html`, { timeout: 3 * Patience });
    const games = await page.$$eval(".games a", (links) => links.map((link) => ({
        href: link.getAttribute("href"), name: link.textContent.trim(),
        icon: link.querySelector("img").naturalWidth,
    })));
    assert.deepEqual(games.map((game) => game.href),
                     ["game.html", "Kellisto.html", "bomb.html", "Mirabow.html", "memory.html"]);
    for (const game of games)
        assert.ok(game.icon > 0 && game.name.length > 0, `${game.href} has an icon and a name`);

    for (const game of games) {
        const program = game.href.replace(/\.html$/, "");
        const opened = await GamePage.open(browser, site, program, { scale: 2 });
        assert.equal(await opened.page.title(), game.name);
        const canvas = await opened.page.$eval("#screen", (element) => ({
            // The canvas or the element the page mirrors the game's focused control in, inside it.
            focused: element.contains(document.activeElement),
            ratio: element.width / element.getBoundingClientRect().width,
        }));
        assert.ok(canvas.focused, `${program}: the canvas has the keyboard`);
        assert.equal(canvas.ratio, 2, `${program}: the canvas is drawn at device pixel ratio 2`);
        assert.equal(await opened.missingCharacters(), "");
        // The close button at the right end of the window's title bar ends the game: back to the list.
        const { x, y, width } = opened.client;
        await Promise.all([opened.page.waitForNavigation({ timeout: 2 * Patience }),
                           opened.page.mouse.click(x + width - 10, y - 12)]);
        assert.match(opened.page.url(), /\/index\.html$/, `${program}: closed, back at the list`);
        opened.finish();
        await opened.page.close();
    }
});
