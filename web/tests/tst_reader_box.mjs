// A box a game opens is read as an alert dialog: named by its title, with its text, its buttons
// reachable, the keyboard on one of them, and its text said in the live region; activating one of its
// buttons answers it. Reached by activating mirrored elements alone.
import { GamePage, QtWords, assert, run } from "./browser.mjs";
import { Reader } from "./reader.mjs";

// Each box: the game, what opens it, its title and text, its buttons, and the button that answers.
const Boxes = [
    {
        program: "Mirabow", open: [["button", "不玩了啦！"]], title: "要離開了嗎?", text: "確定要離開就按確定吧!",
        buttons: [QtWords.ok, QtWords.cancel], answer: QtWords.cancel,
    },
    {
        program: "bomb", open: [["menuitem", "說明"], ["menuitem", "玩法"]], title: "How To Play",
        text: "先將視窗最大化-->按下PLAY--> 可開始玩", buttons: [QtWords.ok], answer: QtWords.ok,
    },
];

run("web_reader_box", async (browser, site) => {
    for (const { program, open, title, text, buttons, answer } of Boxes) {
        const game = await GamePage.open(browser, site, program);
        const reader = await Reader.of(game.page);
        for (const [role, name] of open)
            await reader.activate(role, name);
        const box = await reader.waitForNode("alertdialog", title);
        assert.ok(box.modal, `${program}: the box is modal`);
        const { nodes } = await reader.waitFor((seen) => seen.nodes.some((node) => node.focused) && seen,
                                               `${program}: the keyboard in the box`);
        const inBox = nodes.filter((node) => node.above.includes("alertdialog"));
        assert.ok(inBox.some((node) => node.role === "StaticText" && node.name === text),
                  `${program}: the box's text is read`);
        assert.deepEqual(inBox.filter((node) => node.role === "button").map((node) => node.name).sort(),
                         [...buttons].sort(), `${program}: the box's buttons`);
        assert.ok(inBox.some((node) => node.focused && node.role === "button"),
                  `${program}: one of the box's buttons has the keyboard`);
        assert.ok(!nodes.some((node) => node.role === "region"), `${program}: the game's window is out of reach`);
        await reader.waitFor(({ live }) => live.includes(text),
                             `${program}: the live region saying the box's text`);

        await reader.activate("button", answer);
        await reader.waitFor(({ nodes: now }) => !Reader.find(now, "alertdialog", title) &&
                                                 now.some((node) => node.focused && node.above.includes("region")),
                             `${program}: the box gone, the focus back in the game's window`);
        game.finish();
        await game.page.close();
    }
});
