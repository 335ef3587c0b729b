// The mine-clearing game in the browser: PLAY lays a field, the field takes the keyboard, and cells
// are opened from the top-left one by one until a mine is hit, when the loss box comes up, its button
// in Qt's words.
import { GamePage, QtWords, assert, differingPixels, run } from "./browser.mjs";

run("web_bomb", async (browser, site) => {
    const game = await GamePage.open(browser, site, "bomb");
    const field = game.rectOf("client");
    await game.press("Space"); // PLAY has the focus
    await game.press("Tab");
    const laid = await game.pixels(field);

    let lost = false;
    for (let cell = 0; cell < 64 && !lost; ++cell) {
        await game.press("Space");
        await game.pause(50);
        lost = await game.boxShown();
        if (!lost)
            await game.press(cell % 8 === 7 ? "ArrowDown" : "ArrowRight");
        if (!lost && cell % 8 === 7)
            await game.press("Home");
    }
    assert.ok(lost, "a mine was hit");
    assert.ok(differingPixels(await game.pixels(field), laid) > 0, "opened cells on show");
    assert.equal(await game.missingCharacters(), "");
    await game.pause(200); // the box takes the keyboard in the next turn of the page's loop
    await game.expectButtons([QtWords.ok], "the loss box");
    await game.press("Enter");
    game.finish();
});
