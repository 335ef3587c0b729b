// A zoomed page draws every window whole again, in its colours and sharp: Kellisto's window, with its
// level menu open, zoomed to 125 % as Ctrl+'+' zooms (DevTools' device metrics: the page 819 × 576
// CSS pixels at device pixel ratio 1.25) and back to 100 %, each time compared, pixel for pixel, with
// a fresh load at that zoom that opened and closed the menu alike: at 125 % with the menu still open,
// then closed, then after a step of the cart and a level restart, which draws the board again; and
// the device pixel ratio alone changed to 2, the page's size kept, as on a move to another monitor.
import { GamePage, Patience, assert, differingPixels, run } from "./browser.mjs";

const Desktop = { width: 1024, height: 720, deviceScaleFactor: 1 };
const Zoomed = { width: 819, height: 576, deviceScaleFactor: 1.25 };
// The page at its size on a monitor of twice the pixels, as a window moved there has it.
const Sharper = { width: 1024, height: 720, deviceScaleFactor: 2 };

// The frame of the game's window once it stands in the middle of the page.
async function centredFrame(game, what) {
    const page = await game.page.evaluate(() => innerWidth);
    const { windows } = await game.waitForPlace(({ client }) => Math.abs(client.x + client.width / 2 - page / 2) <= 1,
                                                `${what}: the window in the page's middle`);
    return windows.find((window) => window.game).frame;
}

// Waits for the window's pixels to change, then gives them.
async function afterAChange(game, act, what) {
    const frame = await centredFrame(game, what);
    const before = await game.pixels(frame);
    await act();
    return game.waitForPixels(frame, (shown) => differingPixels(shown, before) > 0, what);
}

const openTheMenu = (game) => afterAChange(game, () => game.clickMenu(0), "the level menu open");
const closeTheMenu = (game) => afterAChange(game, () => game.press("Escape"), "the level menu closed");
// A step of the cart by its arrow button, then the level again, which draws the board anew.
async function stepAndRestart(game) {
    await afterAChange(game, () => game.click("RightBut"), "the cart's step");
    return afterAChange(game, () => game.press("Shift+F1"), "the level restarted");
}

// The window's pixels, once shown alike, are those of the fresh load's.
async function expectAsFresh(game, fresh, what) {
    const frame = await centredFrame(game, what);
    await game.waitForPixels(frame, (shown) => shown.width === fresh.width && differingPixels(shown, fresh) === 0,
                             `${what}: the pixels of a fresh load`, Patience,
                             (shown) => `(${shown.width === fresh.width ? differingPixels(shown, fresh) : "a size"} differ)`);
}

async function freshLoad(browser, site, device) {
    const game = await GamePage.open(browser, site, "Kellisto", { device });
    const open = await openTheMenu(game);
    const closed = await closeTheMenu(game);
    const restarted = await stepAndRestart(game);
    game.finish();
    await game.page.close();
    return { open, closed, restarted };
}

run("web_zoom", async (browser, site) => {
    const fresh = await freshLoad(browser, site, Desktop);
    const freshZoomed = await freshLoad(browser, site, Zoomed);
    const freshSharper = await freshLoad(browser, site, Sharper);

    const game = await GamePage.open(browser, site, "Kellisto", { device: Desktop });
    await openTheMenu(game);
    await game.page.setViewport(Zoomed);
    await expectAsFresh(game, freshZoomed.open, "zoomed to 125 % with the menu open");
    await game.press("Escape");
    await expectAsFresh(game, freshZoomed.closed, "zoomed to 125 % with the menu open, then closed");
    await game.readPlace();
    await stepAndRestart(game);
    await expectAsFresh(game, freshZoomed.restarted, "a step and a restart at 125 %");
    await game.page.setViewport(Desktop);
    await expectAsFresh(game, fresh.restarted, "back to 100 %");
    await game.page.setViewport(Sharper);
    await expectAsFresh(game, freshSharper.restarted, "at device pixel ratio 2, the page's size kept");
    game.finish();
});
