// The game keeps its keys: a key the focused game takes (a menu item's shortcut, a menu bar's Alt+letter)
// reaches the game, which acts on it, and its keydown event on the page has its default prevented, so
// that the browser does not act on it too (Ctrl+P would open the print dialog, Ctrl+G the find bar,
// which then takes the digits typed into the game's box); a key the game does not take keeps its
// default, and the browser's command (a new tab, a reload, the address bar) still works. Headless
// Chromium shows neither the print dialog nor the find bar, so the event's defaultPrevented tells.
import { GamePage, assert, differingPixels, run } from "./browser.mjs";

// The keys the page's keydown events carried, as "Control+KeyP", each with whether its default was
// prevented once every handler on the page had seen it.
async function recordKeys(game) {
    await game.page.evaluate(() => {
        window.keysSeen = [];
        window.addEventListener("keydown", (event) => {
            if (["Control", "Alt", "Shift", "Meta"].includes(event.key))
                return;
            const modifiers = [["Control", event.ctrlKey], ["Alt", event.altKey], ["Shift", event.shiftKey]];
            const chord = [...modifiers.filter(([, held]) => held).map(([name]) => name), event.code].join("+");
            window.keysSeen.push({ chord, prevented: event.defaultPrevented });
        });
    });
}

// Presses `chord` and gives whether the page prevented its default.
async function prevented(game, chord) {
    await game.page.evaluate(() => { window.keysSeen = []; });
    await game.press(chord);
    const seen = await game.page.evaluate(() => window.keysSeen);
    assert.deepEqual(seen.map((key) => key.chord), [chord], `the page saw ${chord}`);
    return seen[0].prevented;
}

// The union of the places of the named controls.
function around(game, names) {
    const rects = names.map((name) => game.rectOf(name));
    const left = Math.min(...rects.map((rect) => rect.x));
    const top = Math.min(...rects.map((rect) => rect.y));
    return { x: left, y: top, width: Math.max(...rects.map((rect) => rect.x + rect.width)) - left,
             height: Math.max(...rects.map((rect) => rect.y + rect.height)) - top };
}

// What is shown under the menu bar's first title once its menu drops down.
function belowMenu(game) {
    const title = game.menuRect(0);
    return { x: title.x, y: title.y + title.height + 2, width: 80, height: 40 };
}

async function expectMenuOpens(game, chord) {
    const closed = await game.pixels(belowMenu(game));
    assert.ok(await prevented(game, chord), `${game.program}: ${chord} is the game's`);
    await game.waitForPixels(belowMenu(game), (area) => differingPixels(area, closed) > 100, `${chord}'s menu`);
    await game.press("Escape");
    await game.press("Escape");
    await game.waitForPixels(belowMenu(game), (area) => differingPixels(area, closed) === 0, "the menu closed");
}

async function expectBoxOpens(game, chord, what) {
    assert.ok(await prevented(game, chord), `${game.program}: ${chord} is the game's`);
    await game.waitForBox(what);
    await game.press("Escape");
    await game.waitForNoBox();
}

// Keys that are the browser's: a new tab, a reload, the address bar.
async function expectBrowsersKeys(game) {
    for (const chord of ["Control+KeyT", "F5", "Control+KeyL"])
        assert.equal(await prevented(game, chord), false, `${game.program}: ${chord} is left to the browser`);
}

async function kellisto(browser, site) {
    const game = await GamePage.open(browser, site, "Kellisto");
    await recordKeys(game);
    const board = around(game, Object.keys(game.layout.widgets).filter((name) => name.startsWith("Image1(")));
    const level1 = await game.pixels(board);
    const sameAs = (image) => (screen) => differingPixels(screen, image) === 0;
    const otherThan = (image) => (screen) => differingPixels(screen, image) > 100;

    // A push by the number pad, then Shift+F1, the level again from its start.
    await game.press("Shift+Tab");
    await game.pressNumberPad(6);
    await game.waitForPixels(board, (screen) => differingPixels(screen, level1) > 20, "the cart moved");
    assert.ok(await prevented(game, "Shift+F1"), "Shift+F1 is the game's");
    await game.waitForPixels(board, sameAs(level1), "level 1 from its start");

    for (const [chord, shows, what] of [["Control+KeyN", otherThan(level1), "level 2"],
                                        ["Control+KeyP", sameAs(level1), "level 1 again"]]) {
        assert.ok(await prevented(game, chord), `${chord} is the game's`);
        await game.waitForPixels(board, shows, what);
    }

    await expectBoxOpens(game, "Control+KeyG", "the box asking for a level");
    await expectMenuOpens(game, "Alt+KeyF");
    await expectBrowsersKeys(game);
    assert.equal(differingPixels(await game.pixels(board), level1), 0, "the browser's keys left the game as it was");
    game.finish();
}

async function memory(browser, site) {
    const game = await GamePage.open(browser, site, "memory");
    await recordKeys(game);
    // A deal: the window's caption says a game is on.
    const caption = { x: game.client.x + 20, y: game.client.y - 20, width: 80, height: 14 };
    const before = await game.pixels(caption);
    assert.ok(await prevented(game, "Control+KeyN"), "Control+KeyN is the game's");
    await game.waitForPixels(caption, (title) => differingPixels(title, before) > 20, "the deal's caption");

    await expectBoxOpens(game, "Control+KeyA", "the About dialog");
    await expectMenuOpens(game, "Alt+KeyG");
    await expectBrowsersKeys(game);
    game.finish();
}

run("web_keys", async (browser, site) => {
    await kellisto(browser, site);
    await memory(browser, site);
});
