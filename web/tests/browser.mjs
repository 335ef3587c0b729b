// What every browser test shares: the site served on 127.0.0.1 by its own server (web/serve.py), as a
// static host would serve it, Debian's Chromium started headless with SwiftShader's WebGL (which Qt
// draws through) in a fresh profile and in the languages WEB_LANGUAGE names, a game's page opened on a
// desktop or an emulated device and waited for until its window is shown, and the ways a test acts and
// looks: a click or a tap on a control where the layout tool says it stands in that language, scaled
// as the page scales the game, keys, the pixels of a part of the screen, the words on the buttons of
// the box that has the keyboard, and what the page took from the network. Console errors and page
// errors are collected and fail the test at its end.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import puppeteer from "puppeteer-core";

// Serves `root` with web/serve.py at a free port. Its access log, one request a line with the bytes of
// the body sent, is kept as `requests`.
export async function serve(root) {
    const server = spawn("/usr/bin/python3", [process.env.WEB_SERVER, root, "--port", "0"],
                         { stdio: ["ignore", "pipe", "pipe"] });
    const requests = [];
    readline.createInterface({ input: server.stderr }).on("line", (line) => {
        const match = /"(\w+) (\S+) [^"]*" (\d+) (\d+)$/.exec(line);
        if (match)
            requests.push({ method: match[1], path: match[2], status: Number(match[3]), bytes: Number(match[4]) });
        else
            console.error(`serve.py: ${line}`);
    });
    const url = await new Promise((resolve, reject) => {
        readline.createInterface({ input: server.stdout }).on("line", (line) => {
            const match = /at (http:\/\/127\.0\.0\.1:\d+)\//.exec(line);
            if (match)
                resolve(match[1]);
        });
        server.on("exit", (code) => reject(new Error(`serve.py ended with ${code} before serving`)));
    });
    return { url, requests, close: () => server.kill() };
}

// The browser's language, as Chromium names it: the original texts' Traditional Chinese unless the
// test is run in another.
export const language = process.env.WEB_LANGUAGE || "zh-TW";

// Qt's own words on a box's buttons in each language the tests play in.
export const QtWords = {
    "zh-TW": { ok: "確定", cancel: "取消", yes: "是(&Y)", no: "否(&N)" },
    "zh-CN": { ok: "确定", cancel: "取消", yes: "是(&Y)", no: "否(&N)" },
    "en-US": { ok: "OK", cancel: "Cancel", yes: "&Yes", no: "&No" },
}[language];

// The browser in `languages`, the first the one it speaks itself (--lang) and all of them, in order,
// the ones a page sees (--accept-lang).
export async function launch({ languages = [language] } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "smallgames-chromium-"));
    const args = [
        "--headless=new", "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
        "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", `--lang=${languages[0]}`,
        `--accept-lang=${languages.join(",")}`,
    ];
    if (process.getuid() === 0)
        args.push("--no-sandbox"); // Chromium refuses to start its sandbox as root
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        userDataDir: profile, args, headless: true,
    });
    browser.profile = profile;
    return browser;
}

// Where the layout tool says the game's controls stand in `language`, in the window's client area.
export function layoutOf(program) {
    const file = path.join(process.env.WEB_LAYOUTS, `${program}.${language}.json`);
    return JSON.parse(fs.readFileSync(file, "utf8"));
}

// How long a page may take to show what a test waits for: ample on a quiet machine, so that two
// cores shared with other jobs still make it; a fault still fails, only later.
export const Patience = 30000;

// DevTools' emulation of a slow mobile link, 1.6 Mbit/s down with 150 ms of latency, and of none.
export const SlowLink = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 100000 };
export const NoLink = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
export const FullSpeed = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

// What `page` takes from the network, watched through DevTools: `transfers` lists each response that
// came from the network, not from the browser's cache or the service worker, with the bytes it took
// (encodedDataLength: its headers and its body as it came, compressed); `emulate` sets the network's
// conditions.
export async function watchNetwork(page) {
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    const kept = new Set();
    const urls = new Map();
    const watch = {
        transfers: [],
        emulate: (conditions) => cdp.send("Network.emulateNetworkConditions", conditions),
    };
    cdp.on("Network.responseReceived", ({ requestId, response }) => {
        urls.set(requestId, response.url);
        if (response.fromDiskCache || response.fromServiceWorker || response.fromPrefetchCache)
            kept.add(requestId);
    });
    cdp.on("Network.requestServedFromCache", ({ requestId }) => kept.add(requestId));
    cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
        // A blob: or data: address is the page's own bytes, not the network's.
        if (!kept.has(requestId) && /^https?:/.test(urls.get(requestId)))
            watch.transfers.push({ url: urls.get(requestId), bytes: encodedDataLength });
    });
    return watch;
}

// More pixels of the title colour than a highlighted menu title has: a box's title bar.
const BoxTitlePixels = 1500;

// Emulated devices, as DevTools has them: phones and tablets played by touch.
export const Devices = {
    phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    phoneSideways: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    tablet: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

export class GamePage {
    // On a desktop at device pixel ratio `scale`, or on the emulated `device`.
    static async open(browser, site, program, { scale = 1, device = null } = {}) {
        const page = await browser.newPage();
        await page.setViewport(device || { width: 1024, height: 720, deviceScaleFactor: scale });
        const game = new GamePage(page, program);
        await page.goto(`${site}/${program}.html`, { waitUntil: "load", timeout: 3 * Patience });
        await page.waitForFunction(() => window.smallgames && window.smallgames.window, { timeout: 3 * Patience });
        await game.readPlace();
        const title = await game.pixels(game.titleStrip());
        game.titleColour = title.data.slice(0, 3);
        return game;
    }

    // Where the game's client area and windows stand on the page now, in CSS pixels, and the page's
    // scale for the game's pixels, as the module tells.
    async readPlace() {
        const place = await this.page.evaluate(() => {
            const module = window.smallgames.module();
            return JSON.parse(module.UTF8ToString(module._smallgames_game_place()));
        });
        this.client = place.client;
        this.scale = place.scale;
        return place;
    }

    // Waits until the module tells a place for the game that `condition` holds for, or fails with
    // `what` and the place it last told.
    async waitForPlace(condition, what) {
        const end = Date.now() + Patience;
        for (;;) {
            const place = await this.readPlace();
            if (condition(place))
                return place;
            assert.ok(Date.now() < end, `timed out waiting for ${what}: ${JSON.stringify(place)}`);
            await this.pause(50);
        }
    }

    constructor(page, program) {
        this.page = page;
        this.program = program;
        this.layout = layoutOf(program);
        this.errors = [];
        page.on("console", (message) => {
            if (message.type() === "error")
                this.errors.push(message.text());
            if (process.env.WEB_TEST_VERBOSE)
                console.log(`[${message.type()}] ${message.text()}`);
        });
        page.on("pageerror", (error) => this.errors.push(String(error)));
    }

    // The place of a named control (or of a menu-bar title) on the page, in CSS pixels.
    rectOf(name) {
        const place = this.layout.widgets[name] || this.layout.menus[name];
        assert.ok(place, `${this.program} has no control ${name}`);
        return this.onThePage(place);
    }

    // The place of the menu bar's title at `index`, counted from the left, whatever the language.
    menuRect(index) {
        const place = this.layout.menuBar[index];
        assert.ok(place, `${this.program} has no menu ${index}`);
        return this.onThePage(place);
    }

    // A rectangle of the client area, in the game's pixels, on the page.
    onThePage([x, y, width, height]) {
        const scale = this.scale;
        return { x: this.client.x + x * scale, y: this.client.y + y * scale,
                 width: width * scale, height: height * scale };
    }

    async click(name, button = "left") {
        await this.clickAt(this.rectOf(name), button);
    }

    async clickMenu(index) {
        await this.clickAt(this.menuRect(index));
    }

    async clickAt(rect, button = "left") {
        await this.page.mouse.click(rect.x + rect.width / 2, rect.y + rect.height / 2, { button });
    }

    // A finger on the middle of a control or rectangle: a tap, or held for `milliseconds`.
    async tap(nameOrRect) {
        const { x, y } = middleOf(this.rectFor(nameOrRect));
        await this.page.touchscreen.tap(x, y);
    }

    async longPress(nameOrRect, milliseconds) {
        const { x, y } = middleOf(this.rectFor(nameOrRect));
        const finger = await this.page.touchscreen.touchStart(x, y);
        await this.pause(milliseconds);
        await finger.end();
    }

    // Two fingers on a control, lifted together: the browser's gesture, not the game's.
    async twoFingerTap(nameOrRect) {
        const rect = this.rectFor(nameOrRect);
        const { x, y } = middleOf(rect);
        const first = await this.page.touchscreen.touchStart(x, y);
        const second = await this.page.touchscreen.touchStart(x + rect.width / 4, y + rect.height / 4);
        await second.end();
        await first.end();
    }

    rectFor(nameOrRect) {
        return typeof nameOrRect === "string" ? this.rectOf(nameOrRect) : nameOrRect;
    }

    // A key, or a chord such as "Control+KeyA": the modifiers held while the last key is pressed.
    async press(chord, times = 1) {
        const keys = chord.split("+");
        const key = keys.pop();
        for (let index = 0; index < times; ++index) {
            for (const modifier of keys)
                await this.page.keyboard.down(modifier);
            await this.page.keyboard.press(key);
            for (const modifier of keys.reverse())
                await this.page.keyboard.up(modifier);
            keys.reverse();
        }
    }

    // A number-pad digit as a keyboard with Num Lock on sends it: the digit, at the pad's location.
    // (Puppeteer's own "Numpad6" is the key with Num Lock off, an arrow.)
    async pressNumberPad(digit) {
        const cdp = await this.page.createCDPSession();
        const key = { key: String(digit), code: `Numpad${digit}`, windowsVirtualKeyCode: 96 + digit,
                      location: 3, isKeypad: true };
        await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", text: String(digit), ...key });
        await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
        await cdp.detach();
    }

    async pause(milliseconds) {
        await new Promise((resolve) => setTimeout(resolve, milliseconds));
    }

    // The pixels of a part of the page as RGBA rows, read from a screenshot of it.
    async pixels(rect) {
        const clip = { x: Math.round(rect.x), y: Math.round(rect.y),
                       width: Math.round(rect.width), height: Math.round(rect.height) };
        const png = await this.page.screenshot({ clip, encoding: "base64", captureBeyondViewport: false });
        return this.page.evaluate(async (data) => {
            const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext("2d");
            context.drawImage(bitmap, 0, 0);
            return { width: bitmap.width, height: bitmap.height,
                     data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
        }, png);
    }

    async pixelsOf(name) {
        return this.pixels(this.rectOf(name));
    }

    // Waits until `condition` holds for the pixels of `rect`, or fails with `what` and what
    // `describe` says of the last pixels seen.
    async waitForPixels(rect, condition, what, timeout = Patience, describe = () => "") {
        const end = Date.now() + timeout;
        for (;;) {
            const image = await this.pixels(rect);
            if (condition(image))
                return image;
            assert.ok(Date.now() < end, `timed out waiting for ${what} ${describe(image)}`);
            await this.pause(50);
        }
    }

    // A bit of the game window's title bar, in its middle where no text is, drawn in the colour of
    // an active window's title.
    titleStrip() {
        return { x: this.client.x + this.client.width / 2, y: this.client.y - 12 * this.scale, width: 4, height: 1 };
    }

    // Whether a box or dialog stands over the game: its title bar, in the active title's colour,
    // which nothing inside the game's window is drawn in.
    async boxShown(area = this.client) {
        return pixelsLike(await this.pixels(area), this.titleColour, 4) > BoxTitlePixels;
    }

    async waitForBox(what = "a box over the game", timeout = Patience) {
        await this.waitForPixels(this.client, (screen) => pixelsLike(screen, this.titleColour, 4) > BoxTitlePixels,
                                 what, timeout);
        await this.pause(200); // the page hands a window the keyboard in the next turn of its loop
    }

    async waitForNoBox(what = "no box over the game") {
        await this.waitForPixels(this.client, (screen) => pixelsLike(screen, this.titleColour, 4) <= BoxTitlePixels,
                                 what);
    }

    // The characters of the game's texts that no face on the page can draw.
    async missingCharacters() {
        return this.page.evaluate(() => {
            const module = window.smallgames.module();
            return module.UTF8ToString(module._smallgames_missing_characters());
        });
    }

    // Fails unless the shown buttons of the window that has the keyboard carry `words`, in any order.
    async expectButtons(words, what) {
        const lines = await this.page.evaluate(() => {
            const module = window.smallgames.module();
            return module.UTF8ToString(module._smallgames_active_buttons());
        });
        const shown = lines === "" ? [] : lines.split("\n");
        assert.deepEqual(shown.sort(), [...words].sort(), `the buttons of ${what}`);
    }

    async screenshot(file) {
        await this.page.screenshot({ path: file });
    }

    finish() {
        assert.deepEqual(this.errors, [], `${this.program}: console errors`);
    }
}

function middleOf(rect) {
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

// Pixel helpers: how many pixels differ between two same-sized images, and how many match a colour.
export function differingPixels(a, b) {
    assert.equal(a.data.length, b.data.length, "images of different sizes");
    let count = 0;
    for (let index = 0; index < a.data.length; index += 4) {
        if (a.data[index] !== b.data[index] || a.data[index + 1] !== b.data[index + 1] ||
            a.data[index + 2] !== b.data[index + 2])
            ++count;
    }
    return count;
}

export function pixelsLike(image, [red, green, blue], tolerance = 24) {
    let count = 0;
    for (let index = 0; index < image.data.length; index += 4) {
        if (Math.abs(image.data[index] - red) <= tolerance &&
            Math.abs(image.data[index + 1] - green) <= tolerance &&
            Math.abs(image.data[index + 2] - blue) <= tolerance)
            ++count;
    }
    return count;
}

// Runs one browser test: `body` gets the browser, the site's address and the site's server; the test
// fails on any thrown error, and the browser and server end either way.
export async function run(name, body) {
    const site = await serve(process.env.WEB_SITE);
    const browser = await launch();
    let failed = false;
    try {
        await body(browser, site.url, site);
        console.log(`${name}: passed`);
    } catch (error) {
        failed = true;
        console.error(`${name}: FAILED\n${error.stack || error}`);
    } finally {
        await browser.close();
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
        site.close();
    }
    process.exit(failed ? 1 : 0);
}

export { assert };
