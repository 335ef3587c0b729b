// What the games rely on from Qt for the web, now that none runs a nested event loop, each case in the
// check program's page, in a browser of its own, with no input but the clicks named here: a race's
// steps, an 11 ms precise timer restarted 50 times from its own call, keep their pace; a zero-delay
// call posted from a timer's call or from another such call runs at once; an application-modal box
// opened with show() from a click's handler is finished by a click on its button, with its answer, and
// a call queued as it finished runs at once; and the same holds for the box opened from a timer's call,
// as the race's winner box is. What a player would see instead: a race that crawls or stops, a game
// that goes on only at the next click or key, a box that does not close or whose answer is lost.
import { assert, launch, serve } from "./browser.mjs";
import fs from "node:fs";

// The check's own bound runs from the program's start, not from the browser's launch: on a busy
// machine loading and compiling the module alone can take longer than any wait checked here.
const StartSeconds = 120;
const ResultSeconds = 30;

const Steps = 50;
const StepMilliseconds = 11;
// The most a run of steps may take: a race slowed by half is plain to see.
const StepsAtMost = 1.5 * Steps * StepMilliseconds;
// Nothing is given on the page for a while after a posted or queued call: one that waited for input
// would wait for ever, and one that ran after a pause a player sees would run only after this.
const CallAtMost = 1000;
const OkButton = 0x400; // QMessageBox::Ok, the box's answer to a click on its button

function after(seconds, value) {
    return new Promise((resolve) => setTimeout(() => resolve(value), seconds * 1000));
}

// Runs the case `hash` names: `act` is given the page and `reached(state)`, which waits until the check
// program reports that state and gives the report, or fails with the last report seen. A page that
// froze is left to the browser's close.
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
        return await act(page, reached);
    } finally {
        await browser.close().catch(() => {});
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    }
}

async function click(page, [x, y]) {
    await page.mouse.click(x, y);
}

// Clicks on the box's button once it is up, and gives what the program reported.
async function answerTheBox(page, reached) {
    const shown = await reached("box shown");
    assert.ok(shown.modal, "the box is application-modal");
    await click(page, shown.button);
    const done = await reached("done");
    console.log(`  ${JSON.stringify(done)}`);
    assert.equal(done.result, OkButton, "the click on the box's button finished it with its answer");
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
    "an application-modal box opened with show() from a click's handler": ["#modal", async (page, reached) => {
        await click(page, (await reached("ready")).open);
        await answerTheBox(page, reached);
    }],
    "the box opened from a timer's call": ["#timerbox", answerTheBox],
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
