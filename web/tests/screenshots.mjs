// Pictures of each game's window as its page shows it, title bar included, at device pixel ratio 1
// and 2, into the folder given: <program>.png and <program>-scale2.png; and of each game's whole page
// on a phone held upright, on a tablet and on a desktop zoomed to 125 %: <program>-phone.png,
// <program>-tablet.png and <program>-zoomed.png.
import fs from "node:fs";
import path from "node:path";
import { Devices, GamePage, launch, serve } from "./browser.mjs";

const Pages = { phone: Devices.phone, tablet: Devices.tablet,
                zoomed: { width: 819, height: 576, deviceScaleFactor: 1.25 } };

const folder = process.argv[2];
const programs = process.argv.slice(3);
const site = await serve(process.env.WEB_SITE);
const browser = await launch();
try {
    fs.mkdirSync(folder, { recursive: true });
    for (const program of programs) {
        for (const scale of [1, 2]) {
            const game = await GamePage.open(browser, site.url, program, { scale });
            await game.pause(300);
            const frame = { x: game.client.x - 4, y: game.client.y - 30,
                            width: game.client.width + 8, height: game.client.height + 34 };
            const name = scale === 1 ? `${program}.png` : `${program}-scale${scale}.png`;
            await game.page.screenshot({ path: path.join(folder, name), clip: frame });
            await game.page.close();
        }
        for (const [name, device] of Object.entries(Pages)) {
            const game = await GamePage.open(browser, site.url, program, { device });
            await game.pause(300);
            await game.page.screenshot({ path: path.join(folder, `${program}-${name}.png`) });
            await game.page.close();
        }
    }
} finally {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
    site.close();
}
