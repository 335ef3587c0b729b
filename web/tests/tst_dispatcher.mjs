// What the games rely on from Qt for the web, now that none runs a nested event loop, each case in the
// check program's page, in a browser of its own, with no input but the clicks and key named here: a
// race's steps, an 11 ms precise timer restarted 50 times from its own call, keep their pace; a
// zero-delay call posted from a timer's call or from another such call runs at once; an
// application-modal box opened with show() from a click's handler blocks the window beneath it to a
// click, to its title bar's close button and to the keyboard, which a key typed next finds with the
// box; a click on its button finishes it, and a call queued as it finished runs at once; and the same
// holds for the box opened from a timer's call while another window has the keyboard. What a player
// would see instead: a race that crawls or stops, a game that goes on only at the next click or key,
// a window that answers or closes under a box, a box deaf to keys, a box that does not close.
import { assert, launch, serve } from "./browser.mjs";
import fs from "node:fs";

// The check's own bound runs from the program's start, not from the browser's launch: on a busy
// machine loading and compiling the module alone can take longer than any wait checked here.
const StartSeconds = 120;
const ResultSeconds = 30;
// How long the keyboard may take to come to a box after a click: a turn of the page's loop.
const KeyboardSeconds = 5;

const Steps = 50;
const StepMilliseconds = 11;
// The most a run of steps may take: a race slowed by half is plain to see.
const StepsAtMost = 1.5 * Steps * StepMilliseconds;
// Nothing is given on the page for a while after a posted or queued call: one that waited for input
// would wait for ever, and one that ran after a pause a player sees would run only after this.
const CallAtMost = 1000;
const OkButton = 0x400; // QMessageBox::Ok, the box's answer to a click on its button
const BoxTitle = "Dispatcher check";

function after(seconds, value) {
    return new Promise((resolve) => setTimeout(() => resolve(value), seconds * 1000));
}

// Runs the case `hash` names: `act` is given the page, `reached(state)`, which waits until the check
// program reports that state and gives the report, or fails with the last report seen, and
// `keyboardWith(title)`, which waits a while for the window of that title to have the keyboard and
// gives the title of the window that has it. A page that froze is left to the browser's close.
async function runCase(site, hash, act) {
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 800, height: 600 });
        const started = (async () => {
            await page.goto(`${site}/web_dispatcher_check.html${hash}`, { timeout: 0 });
            await page.waitForFunction(() => window.dispatcherCheck !== undefined, { timeout: 0 });
            return (await page.evaluate(() => window.dispatcherCheck)).at;
        })();
        const startedAt = await Promise.race([started, after(StartSeconds, null)]);
        assert.ok(startedAt !== null, `no start within ${StartSeconds} s`);
        const deadline = Date.now() - startedAt + ResultSeconds * 1000;
        // The canvas takes keys, as on the games' pages, which give it the keyboard from the start.
        await page.evaluate(() => {
            const canvas = document.querySelector("#qtcanvas");
            canvas.tabIndex = 0;
            canvas.focus();
        });
        const lastReport = () => Promise.race([page.evaluate(() => window.dispatcherCheck),
                                                after(1, "none")]);
        const reached = async (state) => {
            const report = page.waitForFunction((wanted) => window.dispatcherCheck.state === wanted &&
                                                            window.dispatcherCheck, { timeout: 0 }, state)
                .then((handle) => handle.jsonValue());
            const seen = await Promise.race([report, after(Math.max(0, deadline - Date.now()) / 1000, null)]);
            assert.ok(seen, `no "${state}" within ${ResultSeconds} s of the start; the last report: ` +
                            JSON.stringify(await lastReport()));
            return seen;
        };
        const keyboardWith = async (title) => {
            const met = page.waitForFunction((wanted) => window.dispatcherKeyboard === wanted, { timeout: 0 },
                                             title);
            if (await Promise.race([met.then(() => true), after(KeyboardSeconds, false)]))
                return title;
            return Promise.race([page.evaluate(() => window.dispatcherKeyboard), after(1, "?")]);
        };
        return await act(page, reached, keyboardWith);
    } finally {
        await browser.close().catch(() => {});
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    }
}

async function click(page, [x, y]) {
    await page.mouse.click(x, y);
}

// Clicks on each window beneath the box and on the close button of its own window, types a key once
// the box has the keyboard, clicks on the box's button, and gives what the program reported.
async function answerTheBox(page, reached, keyboardWith) {
    const shown = await reached("box shown");
    for (const point of shown.beneath) {
        assert.equal(point.length, 2, `a place beneath the box to click: ${JSON.stringify(shown)}`);
        await click(page, point);
    }
    const keyboard = await keyboardWith(BoxTitle);
    await page.keyboard.press("KeyX");
    await click(page, shown.button);
    return { shown, keyboard, done: await reached("done") };
}

function whatTheBoxLeft({ keyboard, done }) {
    return `the keyboard with "${keyboard}" after the clicks beneath; ${JSON.stringify(done)}`;
}

function expectAnswered({ keyboard, done }) {
    assert.equal(done.result, OkButton, "the click on the box's button finished it with its answer");
    assert.equal(done.pressesBeneath, 0, "no click reached a window beneath the box");
    assert.ok(done.beneathOpen, "the close button of the window beneath the box left it open");
    assert.equal(keyboard, BoxTitle, "after the clicks beneath the box had the keyboard");
    assert.deepEqual(done.keys, { [BoxTitle]: 1 }, "the key typed then reached the box");
    assert.ok(done.queuedAfter < CallAtMost,
              `the call queued as the box finished ran at once: ${done.queuedAfter} ms`);
}

const cases = {
    "a precise 11 ms timer restarted 50 times from its own call": ["#timer", async (page, reached) => {
        const done = await reached("done");
        console.log(`  ${done.steps} steps in ${done.milliseconds.toFixed(1)} ms, ` +
                    `${done.shortest.toFixed(2)} to ${done.longest.toFixed(2)} ms each`);
        assert.equal(done.steps, Steps, "every step came");
        assert.ok(done.shortest >= StepMilliseconds - 0.2, `no step came early: ${done.shortest} ms`);
        assert.ok(done.milliseconds <= StepsAtMost, `the steps kept their pace: ${done.milliseconds} ms`);
    }],
    "50 zero-delay calls, each posted by the one before, the first from a timer's call": ["#posted",
        async (page, reached) => {
            const done = await reached("done");
            console.log(`  ${done.calls} calls, the longest wait ${done.longest.toFixed(1)} ms`);
            assert.equal(done.calls, Steps, "every posted call ran");
            assert.ok(done.longest < CallAtMost, `each posted call ran at once: ${done.longest} ms`);
        }],
    "an application-modal box opened with show() from a click's handler": ["#modal",
        async (page, reached, keyboardWith) => {
            await click(page, (await reached("ready")).open);
            const answer = await answerTheBox(page, reached, keyboardWith);
            console.log(`  ${whatTheBoxLeft(answer)}`);
            expectAnswered(answer);
        }],
    "the box opened from a timer's call while another window has the keyboard": ["#keyboard",
        async (page, reached, keyboardWith) => {
            const answer = await answerTheBox(page, reached, keyboardWith);
            console.log(`  ${whatTheBoxLeft(answer)}`);
            assert.ok(answer.shown.keyboardInOther, "the other window had the keyboard as the box opened");
            expectAnswered(answer);
        }],
};

const site = await serve(process.env.WEB_DISPATCHER_SITE);
let failures = 0;
for (const [name, [hash, act]] of Object.entries(cases)) {
    console.log(`${name}:`);
    try {
        await runCase(site.url, hash, act);
        console.log("  passed");
    } catch (error) {
        ++failures;
        console.error(`  FAILED: ${error.message}`);
    }
}
site.close();
process.exit(failures ? 1 : 0);
