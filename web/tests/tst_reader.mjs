// A screen reader in the page reads each game as one on the desktop does: its window's named controls
// (the names the desktop's accessibility check reads) and its board's cells, each with its role, in
// Chromium's own accessibility tree; and a move, made by activating mirrored elements alone, changes
// the mirrored cell or count and is said in the live region.
import { GamePage, QtWords, assert, run } from "./browser.mjs";
import { Reader } from "./reader.mjs";

// For each game: controls that must be there by role and name; the board's cells, by role and name,
// at least so many; what a player activates before the board is dealt; and a move, with what the
// reader then finds and what the live region says (or the box that may come first, answered).
const Games = [
    {
        program: "game",
        controls: [["button", "新遊戲"], ["button", "離開"], ["menuitem", "說明(H)"]],
        cells: ["button", /^第 \d 列第 \d 格/, 9],
        move: [["button", "第 2 列第 2 格"]],
        after: ["button", /^第 2 列第 2 格 \S+$/],
    },
    {
        program: "Kellisto",
        controls: [["button", "上"], ["button", "左"], ["button", "右"], ["button", "下"],
                   ["button", "倒退一步"], ["menuitem", "迷宮[F]"], ["menuitem", "說明[H]"]],
        cells: ["gridcell", /^第 \d+ 列第 \d+ 格 /, 49], // the first level's seven rows of seven
        // The cart stands left of a box with floor behind it: one push.
        move: [["button", "右"]],
        after: ["gridcell", "第 5 列第 8 格 箱子"],
    },
    {
        program: "memory",
        controls: [["menuitem", "遊戲(G)"], ["menuitem", "說明(H)"]],
        deal: [["menuitem", "遊戲(G)"], ["menuitem", "新遊戲(N)"]],
        cells: ["gridcell", /^第 \d 列第 \d 格，蓋著$/, 20],
        move: [["gridcell", "第 1 列第 1 格，蓋著"]],
        after: ["gridcell", /^第 1 列第 1 格，(?!蓋著)\S+$/],
    },
    {
        program: "bomb",
        controls: [["button", "PLAY"], ["group", "雷區"], ["menuitem", "遊戲"], ["menuitem", "說明"]],
        cells: ["gridcell", /^第 \d 列第 \d 格 未開$/, 64],
        move: [["button", "PLAY"], ["gridcell", "第 4 列第 4 格 未開"]],
        after: ["gridcell", /^第 4 列第 4 格 (?!未開)/],
        lostBox: "Sorry", // the cell may hold a mine
    },
    {
        program: "Mirabow",
        controls: [["button", "一號貓"], ["button", "四號貓"], ["button", "開跑囉！"], ["button", "不玩了啦！"],
                   ["StaticText", /^賭資 \d+$/]],
        cells: ["image", /^[一二三四]號貓（躍起）$/, 4],
        move: [["button", "一號貓"]],
        after: ["StaticText", /^一號貓的下注金額 [1-9]\d*$/],
    },
];

run("web_reader", async (browser, site) => {
    for (const { program, controls, deal = [], cells, move, after, lostBox } of Games) {
        const game = await GamePage.open(browser, site, program);
        const reader = await Reader.of(game.page);
        const nodes = await reader.waitFor(({ nodes: found }) => found.length > 0 && found, `${program}'s tree`);
        const window = nodes[0];
        assert.equal(window.role, "region", `${program}: its window is the tree's first part`);
        assert.ok(window.name, `${program}: its window is named by its title`);
        for (const [role, name] of controls)
            assert.ok(Reader.find(nodes, role, name), `${program}: the ${role} ${name} is read`);
        assert.ok(nodes.every((node) => node.role !== "button" || node.name),
                  `${program}: every button has a name`);
        assert.equal(await reader.liveWords(), "", `${program}: nothing said as the window is built`);

        for (const [role, name] of deal)
            await reader.activate(role, name);
        if (deal.length)
            await reader.waitFor(({ nodes: now }) => now.some((node) => node.focused && node.role !== "menuitem"),
                                 `${program}: the focus back in the game once its menu closed`);
        const [cellRole, cellName, least] = cells;
        const board = await reader.waitFor(({ nodes: found }) => {
            const shown = found.filter((node) => node.role === cellRole && cellName.test(node.name));
            return shown.length >= least && shown;
        }, `${least} ${cellRole} cells of ${program}'s board`);
        if (cellRole === "gridcell") {
            assert.ok(board.every((cell) => cell.above.slice(-2).join(" ") === "grid row"),
                      `${program}: the cells stand in the rows of a grid`);
            const { nodes: shown } = await reader.waitFor((seen) => seen, "the board");
            assert.ok(shown.filter((node) => node.role === "row").every((row) => row.name),
                      `${program}: no row of the grid is empty`);
        }

        for (const [role, name] of move)
            await reader.activate(role, name);
        const [afterRole, afterName] = after;
        const lost = lostBox && await reader.waitFor(({ nodes: now }) => Reader.find(now, afterRole, afterName) ||
                                                     Reader.find(now, "alertdialog", lostBox), "the move's outcome");
        if (lost && lost.role === "alertdialog")
            await reader.activate("button", QtWords.ok);
        const changed = await reader.waitForNode(afterRole, afterName);
        await reader.waitFor(({ live }) => live.includes(changed.name),
                             `${program}: the live region saying "${changed.name}"`);
        game.finish();
        await game.page.close();
    }
});
