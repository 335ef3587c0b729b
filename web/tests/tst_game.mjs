// Noughts and crosses in the browser: played to a win with the mouse, the outcome line shown, the
// squares marked; Help through its modal dialog; the exit button goes back to the list of games.
import { GamePage, Patience, assert, differingPixels, run } from "./browser.mjs";

run("web_game", async (browser, site) => {
    const game = await GamePage.open(browser, site, "game");
    const blankOutcome = await game.pixelsOf("Label1");

    // O takes the top row while X answers below it.
    for (const square of [0, 3, 1, 4, 2])
        await game.click(`Chess(${square})`);
    await game.waitForPixels(game.rectOf("Label1"), (line) => differingPixels(line, blankOutcome) > 20,
                             "the outcome line");
    // The game over, every square is disabled: the ones left empty look alike, the marked ones not.
    const leftEmpty = await game.pixelsOf("Chess(8)");
    assert.equal(differingPixels(await game.pixelsOf("Chess(5)"), leftEmpty), 0, "squares 5 and 8 empty");
    for (const square of [0, 1, 2, 3, 4])
        assert.ok(differingPixels(await game.pixelsOf(`Chess(${square})`), leftEmpty) > 20,
                  `square ${square} is marked`);
    assert.equal(await game.missingCharacters(), "");

    // Help opens modally over the game, larger than its window, and closes with its default button,
    // leaving the game as it was.
    const beforeHelp = await game.pixels(game.client);
    await game.clickMenu(0); // Help
    await game.press("ArrowDown");
    await game.press("Enter");
    await game.waitForPixels(game.client, (screen) => differingPixels(screen, beforeHelp) > 1000,
                             "the help dialog");
    assert.equal(await game.missingCharacters(), "");
    await game.press("Enter");
    await game.waitForPixels(game.client, (screen) => differingPixels(screen, beforeHelp) === 0,
                             "the game as it was");

    await Promise.all([game.page.waitForNavigation({ timeout: 2 * Patience }), game.click("cmdExit")]);
    assert.match(game.page.url(), /\/index\.html$/);
    game.finish();
});
