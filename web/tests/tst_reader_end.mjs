// Games played to their end by a screen reader alone, activating mirrored elements, with no mouse and
// no key sent to the game: noughts and crosses to a win, whose outcome is read and said; and the box
// pusher's first level to the box that says it is solved, answered to reach the next level.
import { GamePage, QtWords, assert, run } from "./browser.mjs";
import { Reader } from "./reader.mjs";

run("web_reader_end", async (browser, site) => {
    const noughts = await GamePage.open(browser, site, "game");
    let reader = await Reader.of(noughts.page);
    // O takes the top row while X answers below it.
    for (const square of ["第 1 列第 1 格", "第 2 列第 1 格", "第 1 列第 2 格", "第 2 列第 2 格", "第 1 列第 3 格"]) {
        await reader.activate("button", square);
        await reader.waitForNode("button", new RegExp(`^${square} \\S+$`));
    }
    const outcome = await reader.waitForNode("StaticText", /^結果 \S+ 者獲勝$/);
    await reader.waitFor(({ live }) => live.includes(outcome.name), "the outcome said in the live region");
    const { nodes } = await reader.waitFor((seen) => seen, "the board");
    assert.ok(Reader.find(nodes, "button", "第 3 列第 3 格").disabled, "the game over, an empty square is disabled");
    noughts.finish();
    await noughts.page.close();

    const pusher = await GamePage.open(browser, site, "Kellisto");
    reader = await Reader.of(pusher.page);
    // The cart pushes the upper box two to the right onto its spot, goes round and pushes the lower
    // box three to the right onto the other.
    const arrows = ["右", "右", "左", "左", "左", "下", "下", "右", "右", "右"];
    for (const [step, arrow] of arrows.entries()) {
        await reader.activate("button", arrow);
        if (step < arrows.length - 1) // the last step solves the level, whose box then stands over it
            await reader.waitForNode("StaticText", `${step + 1} 步數`);
    }
    const box = await reader.waitForNode("alertdialog", "Great");
    assert.ok(box.modal, "the box is modal");
    await reader.waitFor(({ live }) => live.includes("恭喜你成功了, 跳到下一關"), "the box's text said");
    await reader.activate("button", QtWords.ok);
    await reader.waitForNode("region", "Kellisto(第 2關)");
    // The next level's maze is read as the first one's was: its tiles the cells of a grid.
    const { nodes: maze } = await reader.waitFor((seen) => seen, "the next level");
    const tile = /^第 \d+ 列第 \d+ 格 /;
    assert.ok(maze.filter((node) => node.role === "gridcell" && tile.test(node.name)).length >= 25 &&
              !maze.some((node) => node.role === "image" && tile.test(node.name)),
              "the next level's tiles are a grid's cells");
    pusher.finish();
});
