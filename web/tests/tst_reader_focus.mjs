// The focus goes both ways between the game and the page: the element of the control the game's
// keyboard moved to has the page's focus, and a control the reader focuses takes the game's keyboard,
// so the next key acts on it.
import { GamePage, run } from "./browser.mjs";
import { Reader } from "./reader.mjs";

// Each game: the keys that move its focus and the node that then has it; the node a reader focuses,
// the key then pressed, and the node that shows it acted.
const Walks = [
    {
        program: "game", keys: ["Tab"], focused: ["button", "第 1 列第 2 格"],
        reach: ["button", "第 3 列第 3 格"], key: "Space", acted: ["button", /^第 3 列第 3 格 \S+$/],
    },
    {
        program: "bomb", keys: ["Space", "Tab", "ArrowRight", "ArrowDown"],
        focused: ["gridcell", "第 2 列第 2 格 未開"],
        reach: ["button", "PLAY"], key: "Tab", acted: ["gridcell", /^第 2 列第 2 格/],
    },
];

run("web_reader_focus", async (browser, site) => {
    for (const { program, keys, focused, reach, key, acted } of Walks) {
        const game = await GamePage.open(browser, site, program);
        const reader = await Reader.of(game.page);
        await reader.waitFor(({ nodes }) => nodes.some((node) => node.focused), `${program}: a focused element`);
        for (const each of keys)
            await game.press(each);
        const [role, name] = focused;
        await reader.waitFor(({ nodes }) => nodes.some((node) => node.focused && node.role === role &&
                                                                 node.name === name),
                             `${program}: the page's focus on the ${role} ${name}`);

        await reader.focus(...reach);
        await game.press(key);
        const [actedRole, actedName] = acted;
        // A board's cell shows the move by taking the focus, a square by its mark.
        await reader.waitFor(({ nodes }) => nodes.some((node) => node.role === actedRole &&
                                                                 actedName.test(node.name) &&
                                                                 (actedRole !== "gridcell" || node.focused)),
                             `${program}: the ${actedRole} ${actedName} after ${key}`);
        game.finish();
        await game.page.close();
    }
});
