// The memory game in the browser: two cards that do not match are turned with the mouse and turn
// back by themselves after the pause, with no input in between; the About dialog's system-information
// button answers with its box, as on Linux, its button in Qt's words in the page's language, and the
// dialog stays.
import { GamePage, QtWords, assert, differingPixels, pixelsLike, run } from "./browser.mjs";

run("web_memory", async (browser, site) => {
    const game = await GamePage.open(browser, site, "memory");
    const back = await game.pixelsOf("Image2(0)");
    // A deal from the menu (the browser keeps Ctrl+N, a new window, for itself); the window's caption
    // says a game is on.
    const caption = { x: game.client.x + 20, y: game.client.y - 20, width: 80, height: 14 };
    const before = await game.pixels(caption);
    await game.clickMenu(0); // Game
    await game.press("ArrowDown");
    await game.press("Enter");
    await game.waitForPixels(caption, (title) => differingPixels(title, before) > 20, "the deal's caption");

    // A pair that happens to match stays face up: the next two cards are tried until a pair turns back.
    let turnedBack = false;
    for (let first = 0; first < 20 && !turnedBack; first += 2) {
        const cards = [`Image2(${first})`, `Image2(${first + 1})`];
        await game.click(cards[0]);
        await game.click(cards[1]);
        const shown = await game.waitForPixels(game.rectOf(cards[1]),
                                               (card) => differingPixels(card, back) > 100, "the second face");
        assert.ok(shown);
        const faces = await Promise.all(cards.map((card) => game.pixelsOf(card)));
        if (differingPixels(faces[0], faces[1]) === 0)
            continue; // a match
        await game.waitForPixels(game.rectOf(cards[0]), (card) => differingPixels(card, back) === 0,
                                 "the mismatched pair turned back", 3000);
        assert.equal(differingPixels(await game.pixelsOf(cards[1]), back), 0, "both cards turned back");
        turnedBack = true;
    }
    assert.ok(turnedBack, "a mismatched pair was found");

    // The About dialog over the game; its system-information button brings the box up over it, and
    // when the box is answered the dialog is there again, with the keyboard: the active title on show
    // is the box's, then the dialog's again.
    await game.press("Control+KeyA");
    await game.waitForBox("the About dialog");
    const aboutTitle = pixelsLike(await game.pixels(game.client), game.titleColour, 4);
    await game.press("Alt+KeyS");
    await game.waitForPixels(game.client,
                             (screen) => Math.abs(pixelsLike(screen, game.titleColour, 4) - aboutTitle) > 1000,
                             "the box over the About dialog");
    assert.equal(await game.missingCharacters(), "");
    await game.pause(200);
    await game.expectButtons([QtWords.ok], "the box over the About dialog");
    await game.press("Enter");
    const titlePixels = (screen) => pixelsLike(screen, game.titleColour, 4);
    await game.waitForPixels(game.client, (screen) => Math.abs(titlePixels(screen) - aboutTitle) < 200,
                             "the About dialog alone again, with the keyboard", 5000,
                             (screen) => `(${titlePixels(screen)} pixels of the active title, ${aboutTitle} before)`);
    game.finish();
});
