// The cat race in the browser: a bet of 100 on the first cat, a whole race paced by its own waits,
// during which the quit button's question (its buttons in Qt's words) is answered no, until the
// winner box, then the question whether to play on, both answered with Enter; the quit button asks
// again, and its verdict box ends the game back at the list.
import { GamePage, Patience, QtWords, assert, differingPixels, run } from "./browser.mjs";

run("web_Mirabow", async (browser, site) => {
    const game = await GamePage.open(browser, site, "Mirabow");
    const bankroll = await game.pixelsOf("sum");
    const lanes = await game.pixels(game.rectOf("cat(0)"));

    await game.click("c1");
    await game.waitForPixels(game.rectOf("sum"), (sum) => differingPixels(sum, bankroll) > 0,
                             "the bankroll less the stake");
    await game.click("start");
    await game.waitForPixels(game.rectOf("cat(0)"), (cat) => differingPixels(cat, lanes) > 0,
                             "the cats running");
    // Asked during the race whether to quit, the player says no, and the race goes on.
    await game.click("stop");
    await game.waitForBox("the question before quitting, during the race");
    await game.expectButtons([QtWords.ok, QtWords.cancel], "the question before quitting");
    await game.press("Escape");
    await game.waitForNoBox();
    await game.waitForBox("the winner box", 4 * Patience);
    assert.equal(await game.missingCharacters(), "");
    const winner = await game.pixels(game.client);
    await game.press("Enter");
    // Then the question whether to play on, whose OK has the keyboard.
    await game.waitForPixels(game.client, (screen) => differingPixels(screen, winner) > 100,
                             "the question whether to play on");
    await game.waitForBox("the question whether to play on");
    await game.press("Enter");
    await game.waitForNoBox();

    await game.click("stop");
    await game.waitForBox("the question before quitting");
    await game.press("Enter");
    await Promise.all([game.page.waitForNavigation({ timeout: 2 * Patience }),
                       (async () => {
                           await game.waitForBox("the verdict");
                           assert.equal(await game.missingCharacters(), "");
                           await game.press("Enter");
                       })()]);
    assert.match(game.page.url(), /\/index\.html$/);
    game.finish();
});
