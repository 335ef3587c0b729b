// The box-pushing puzzle in the browser: level 1 read from the packed map.dat; by keys alone, as on the
// desktop, Shift+Tab takes the focus from the undo button to an arrow button, the number pad's 6
// (Num Lock on) twice has the cart push the box to its right onto the goal, and Backspace twice takes
// both moves back, leaving the board and the counters as they were; Ctrl+G asks for a level in a box
// with Qt's buttons.
import { GamePage, QtWords, assert, differingPixels, run } from "./browser.mjs";

// Level 1, row 4: the cart in column 5, a box beside it, a free cell and the goal.
const cartCell = 4 * 14 + 5;
const cells = [0, 1, 2, 3].map((offset) => `Image1(${cartCell + offset})`);
const counters = ["StepLabel", "GoalLabel"];

run("web_Kellisto", async (browser, site) => {
    const game = await GamePage.open(browser, site, "Kellisto");
    const look = async (names) => Promise.all(names.map((name) => game.pixelsOf(name)));
    const board = await look(cells);
    const numbers = await look(counters);

    await game.press("Shift+Tab");
    await game.pressNumberPad(6);
    await game.pressNumberPad(6);
    await game.waitForPixels(game.rectOf(cells[3]), (goal) => differingPixels(goal, board[3]) > 20,
                             "the box pushed onto the goal");
    const pushed = await look(cells);
    assert.equal(differingPixels(pushed[0], board[2]), 0, "the cart's first cell free");
    assert.ok(differingPixels(pushed[2], board[2]) > 20, "the cart two cells on");
    const [steps, goals] = await look(counters);
    assert.ok(differingPixels(steps, numbers[0]) > 0, "the step counter moved");
    assert.ok(differingPixels(goals, numbers[1]) > 0, "the goal counter moved");

    await game.press("Backspace");
    await game.press("Backspace");
    await game.waitForPixels(game.rectOf(cells[3]), (goal) => differingPixels(goal, board[3]) === 0,
                             "the goal free again");
    // The cart stands at its start again, still facing the way it last went.
    const undone = await look(cells);
    assert.equal(differingPixels(undone[0], pushed[2]), 0, "the cart back at its start");
    for (const index of [1, 2, 3])
        assert.equal(differingPixels(undone[index], board[index]), 0, `${cells[index]} as before`);
    for (const [index, image] of (await look(counters)).entries())
        assert.equal(differingPixels(image, numbers[index]), 0, `${counters[index]} as before`);
    assert.equal(await game.missingCharacters(), "");

    // The level asked for by number, in a box whose buttons carry Qt's words; Escape leaves it.
    await game.press("Control+KeyG");
    await game.waitForBox("the box asking for a level");
    await game.expectButtons([QtWords.ok, QtWords.cancel], "the box asking for a level");
    assert.equal(await game.missingCharacters(), "");
    await game.press("Escape");
    await game.waitForNoBox();
    game.finish();
});
