// The pages speak the language the games speak, chosen from the browser's languages in their order as
// the games choose theirs: Traditional Chinese (zh-Hant, the original texts), Simplified Chinese
// (zh-Hans, plain "zh" too) or English (en, also for any language the games lack). The index says so
// in its lang attribute, its heading, its title and the games' names; in each of the three, every game's
// page has that lang and the game's name as its title, and every text of the game can be drawn with
// the faces of that language alone, which the page fetched.
import { GamePage, assert, launch, serve } from "./browser.mjs";
import fs from "node:fs";

const Headings = { "zh-Hant": "五個小遊戲", en: "Five small games", "zh-Hans": "五个小游戏" };

// The browser's languages and the language the pages then speak.
const Choices = [
    [["zh-TW"], "zh-Hant"],
    [["zh-HK", "en-US"], "zh-Hant"],
    [["zh-Hant-CN"], "zh-Hant"],
    [["zh-CN"], "zh-Hans"],
    [["zh"], "zh-Hans"],
    [["en-US", "zh-TW"], "en"],
    [["en-GB"], "en"],
    [["fr-FR", "zh-TW"], "zh-Hant"],
    [["de-DE"], "en"],
];
// The choices whose games are loaded too, one for each language.
const Played = new Set(["zh-TW", "zh-CN", "en-US,zh-TW"]);

async function index(browser, site) {
    const page = await browser.newPage();
    await page.goto(`${site}/index.html`);
    const seen = await page.evaluate(() => ({
        language: document.documentElement.lang, heading: document.querySelector("h1").textContent,
        title: document.title,
        games: [...document.querySelectorAll(".games a")].map((link) => ({
            program: link.getAttribute("href").replace(/\.html$/, ""), name: link.textContent.trim() })),
    }));
    await page.close();
    return seen;
}

async function gamePages(browser, site, seen) {
    for (const { program, name } of seen.games) {
        const game = await GamePage.open(browser, site, program);
        assert.equal(await game.page.evaluate(() => document.documentElement.lang), seen.language, program);
        assert.equal(await game.page.title(), name, `${program}'s title in ${seen.language}`);
        assert.equal(await game.missingCharacters(), "", `${program} in ${seen.language}`);
        game.finish();
        await game.page.close();
    }
}

const site = await serve(process.env.WEB_SITE);
let failed = false;
for (const [languages, expected] of Choices) {
    const browser = await launch({ languages });
    try {
        const seen = await index(browser, site.url);
        assert.equal(seen.language, expected, `the page's language for ${languages}`);
        assert.equal(seen.heading, Headings[expected]);
        assert.equal(seen.title, Headings[expected]);
        assert.equal(seen.games.length, 5);
        if (Played.has(languages.join(",")))
            await gamePages(browser, site.url, seen);
        console.log(`${languages}: ${seen.language}`);
    } catch (error) {
        failed = true;
        console.error(`web_language: FAILED for ${languages}\n${error.stack || error}`);
    } finally {
        await browser.close();
        fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    }
}
site.close();
console.log(`web_language: ${failed ? "FAILED" : "passed"}`);
process.exit(failed ? 1 : 0);
