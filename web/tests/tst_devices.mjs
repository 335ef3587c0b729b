// Each game on a phone held upright (390 × 844 at device pixel ratio 3, by touch), played by taps: every
// window of it whole on the page, in the page's middle, drawn at the device's pixel ratio and with
// nothing to scroll sideways, scaled down where it does not fit and up where it would be too small to
// touch; then the phone turned sideways and the page as a tablet's (820 × 1180), where it fits again
// in the middle. Noughts to a win and the window's close button; a Kellisto push onto the goal by the
// arrow pad, and its window dragged by a finger past the page's bottom, where it stops; a race bet on and started, to its winner box; memory played to its end, whose game-over
// window stands over the game; on bomb's field a long press sets a flag and takes it away without
// opening the cell, a two-finger tap does nothing, a tap then opens the cell under the finger, the
// largest field fits the page too, and the maximise button answers a tap.
import { Devices, GamePage, Patience, assert, differingPixels, pixelsLike, run } from "./browser.mjs";

// How long a finger is held for a long press: bomb's hold is half a second.
const LongPress = 800;

async function pageOf(game) {
    return game.page.evaluate(() => ({
        width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
        scrollWidth: document.documentElement.scrollWidth,
        canvas: document.getElementById("screen").width,
    }));
}

function inside(frame, page) {
    return frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= page.width &&
           frame.y + frame.height <= page.height;
}

// Every window the game shows whole on the page, the game's own in its middle, the canvas with a
// pixel for each of the device's, and nothing to scroll sideways. Gives the game's place.
async function expectWholeOnThePage(game, what) {
    const page = await pageOf(game);
    const place = await game.waitForPlace(({ client, windows }) =>
        windows.every(({ frame }) => inside(frame, page)) &&
        Math.abs(client.x + client.width / 2 - page.width / 2) <= 2, `${what}: whole in the page's middle`);
    const { scrollWidth, canvas } = await pageOf(game);
    assert.ok(scrollWidth <= page.width, `${what}: ${scrollWidth} px to scroll across a ${page.width} px page`);
    assert.ok(Math.abs(canvas - page.width * page.ratio) < 1,
              `${what}: a canvas ${canvas} px wide for ${page.width} CSS px at ratio ${page.ratio}`);
    return place;
}

// Turns the phone and makes it a tablet: the game fits each in the middle, and a tablet's room
// scales every game up, for a finger.
async function turnAndGrow(game) {
    await game.page.setViewport(Devices.phoneSideways);
    await expectWholeOnThePage(game, `${game.program} sideways`);
    await game.page.setViewport(Devices.tablet);
    const tablet = await expectWholeOnThePage(game, `${game.program} on a tablet`);
    assert.ok(tablet.scale > 1, `${game.program} scaled up on a tablet: ${tablet.scale}`);
    await game.page.setViewport(Devices.phone);
    await expectWholeOnThePage(game, `${game.program} upright again`);
}

// Waits for a window other than the game's to have the keyboard: a box or dialog the game opened.
async function waitForBoxOver(game, what) {
    const place = await game.waitForPlace(({ windows }) => windows.some(({ active, game }) => active && !game), what);
    return place.windows.find(({ active }) => active);
}

// The title-bar buttons, counted from the right: the close button, then the maximise button.
function titleBarButton(game, fromRight) {
    const { x, y, width } = game.client;
    const size = 12 * game.scale;
    return { x: x + width - (10 + 16 * fromRight) * game.scale - size / 2, y: y - 12 * game.scale - size / 2,
             width: size, height: size };
}

// A finger drags the game's window by its title bar down the page and past its bottom: the window
// follows the finger and stops with its frame whole on the page, at the page's bottom edge.
async function dragPastTheBottom(game) {
    const page = await pageOf(game);
    const frameOf = ({ windows }) => windows.find(({ game }) => game).frame;
    const before = frameOf(await game.readPlace());
    const { x, y } = game.titleStrip();
    const finger = await game.page.touchscreen.touchStart(x, y);
    for (const step of [1, 2, 3, 4])
        await finger.move(x, y + step * page.height / 3);
    await finger.end();
    const frame = frameOf(await game.waitForPlace((place) => frameOf(place).y > before.y, "the window dragged down"));
    assert.ok(inside(frame, page) && frame.y + frame.height >= page.height - 2,
              `the dragged window at the page's bottom edge, whole on it: ${JSON.stringify(frame)}`);
}

async function noughts(game) {
    const blankOutcome = await game.pixelsOf("Label1");
    for (const square of [0, 3, 1, 4, 2])
        await game.tap(`Chess(${square})`);
    await game.waitForPixels(game.rectOf("Label1"), (line) => differingPixels(line, blankOutcome) > 20,
                             "the outcome line after the taps");
    await turnAndGrow(game);
    await game.readPlace();
    await Promise.all([game.page.waitForNavigation({ timeout: 2 * Patience }), game.tap(titleBarButton(game, 0))]);
    assert.match(game.page.url(), /\/index\.html$/, "the close button's tap ended the game");
}

async function kellisto(game) {
    // Level 1, row 4: the cart in column 5, a box beside it, a free cell and the goal.
    const goal = `Image1(${4 * 14 + 8})`;
    const before = await game.pixelsOf(goal);
    await game.tap("RightBut");
    await game.tap("RightBut");
    await game.waitForPixels(game.rectOf(goal), (cell) => differingPixels(cell, before) > 20,
                             "the box pushed onto the goal by taps");
    await dragPastTheBottom(game);
    await turnAndGrow(game);
}

async function mirabow(game) {
    const lanes = await game.pixelsOf("cat(0)");
    await game.tap("c1");
    await game.tap("start");
    await game.waitForPixels(game.rectOf("cat(0)"), (cat) => differingPixels(cat, lanes) > 0, "the cats running");
    await turnAndGrow(game);
    await waitForBoxOver(game, "the winner box");
    await expectWholeOnThePage(game, "the winner box");
}

// A card's face by the average colours of a grid of patches over its picture, which the same face
// keeps wherever it lies on the page, pixels apart; two faces are the same where no patch differs much.
function faceOf(card) {
    const patches = 8;
    const averages = [];
    for (let row = 0; row < patches; ++row) {
        for (let column = 0; column < patches; ++column) {
            const sums = [0, 0, 0];
            let count = 0;
            for (let y = Math.floor(row * card.height / patches); y < (row + 1) * card.height / patches; ++y) {
                for (let x = Math.floor(column * card.width / patches); x < (column + 1) * card.width / patches; ++x) {
                    const index = 4 * (y * card.width + x);
                    for (const channel of [0, 1, 2])
                        sums[channel] += card.data[index + channel];
                    ++count;
                }
            }
            averages.push(...sums.map((sum) => sum / count));
        }
    }
    return averages;
}

function faceDistance(a, b) {
    return Math.max(...a.map((value, index) => Math.abs(value - b[index])));
}

function sameFace(a, b) {
    return faceDistance(a, b) < 60;
}

async function memory(game) {
    const cards = 20;
    const titleOf = ({ windows }) => windows.find(({ game }) => game).title;
    const undealt = titleOf(await game.readPlace());
    await game.tap(game.menuRect(0)); // Game, then its first item: a deal
    await game.press("ArrowDown");
    await game.press("Enter");
    await game.waitForPlace((place) => titleOf(place) !== undealt, "the deal's caption");
    // Each card's back where it lies: the same picture falls on other pixels at another place.
    const backs = await Promise.all([...Array(cards).keys()].map((card) => game.pixelsOf(`Image2(${card})`)));
    // The picture on a card: 36 pixels square, 16 in from its frame's corner.
    const pictureOf = (card) => {
        const [x, y] = game.layout.widgets[`Image2(${card})`];
        return game.onThePage([x + 16, y + 16, 36, 36]);
    };
    const turn = async (card) => {
        await game.tap(`Image2(${card})`);
        await game.waitForPixels(game.rectOf(`Image2(${card})`), (face) => differingPixels(face, backs[card]) > 100,
                                 `card ${card} turned by a tap`);
        return faceOf(await game.pixels(pictureOf(card)));
    };
    // Cards are turned two at a time: a card not seen yet, then the card seen with the nearest face
    // where that face is the same (or nothing else is left to turn), else one more not seen yet. The
    // tries counter tells when the game judged the pair: a match stays face up, a mismatch is turned
    // back after its pause.
    const faces = [];
    const matched = new Set();
    const mismatched = new Set(); // pairs the game turned back, as "a b"
    const distance = (a, b) => faceDistance(faces[a], faces[b]);
    const nearest = (card, among) => among.filter((other) => other !== card && !mismatched.has(`${card} ${other}`))
        .sort((a, b) => distance(card, a) - distance(card, b))[0];
    while (matched.size < cards) {
        const open = [...Array(cards).keys()].filter((card) => !matched.has(card));
        const seen = open.filter((card) => faces[card]);
        const unseen = open.filter((card) => !faces[card]);
        const knownPair = seen.find((card) => nearest(card, seen) !== undefined &&
                                              sameFace(faces[card], faces[nearest(card, seen)]));
        const first = knownPair ?? unseen[0] ?? seen[0];
        faces[first] = await turn(first);
        const partner = nearest(first, seen);
        const second = partner !== undefined && (sameFace(faces[first], faces[partner]) || unseen.length <= 1)
            ? partner : unseen.find((card) => card !== first);
        const tries = await game.pixelsOf("Label2");
        faces[second] = await turn(second);
        await game.waitForPixels(game.rectOf("Label2"), (counter) => differingPixels(counter, tries) > 0,
                                 "the try counted");
        const stayed = await Promise.all([first, second].map(async (card) =>
            differingPixels(await game.pixelsOf(`Image2(${card})`), backs[card]) > 0));
        if (stayed.every(Boolean))
            matched.add(first).add(second);
        else
            mismatched.add(`${first} ${second}`).add(`${second} ${first}`);
    }
    const gameOver = await waitForBoxOver(game, "the game-over window");
    const place = await expectWholeOnThePage(game, "the game-over window");
    const gameFrame = place.windows.find(({ game }) => game).frame;
    const middle = ({ x, y, width, height }) => [x + width / 2, y + height / 2];
    const [boxX, boxY] = middle(gameOver.frame);
    const [gameX, gameY] = middle(gameFrame);
    assert.ok(Math.abs(boxX - gameX) <= 2 && Math.abs(boxY - gameY) <= 2,
              `the game-over window over the game's middle: ${JSON.stringify(gameOver.frame)} over ${JSON.stringify(gameFrame)}`);
}

// A cell of bomb's field, in the game's pixels: the field's corner stands at (20, 60) of its client
// area, below the menu bar, and its cells 21 pixels apart.
function cell(game, column, row) {
    const [x, y] = game.layout.widgets.client;
    return game.onThePage([x + 20 + 21 * column + 2, y + 60 + 21 * row + 2, 16, 16]);
}

async function bomb(game) {
    const flagRed = [255, 0, 0];
    const highlight = [255, 255, 255];
    // Each cell's closed look where it lies: the same picture falls on other pixels at another place.
    const closed = await game.pixels(cell(game, 3, 3));
    const otherClosed = await game.pixels(cell(game, 5, 5));
    const raised = (image) => pixelsLike(image, highlight, 8) > 0;
    assert.ok(raised(closed), "a closed cell is raised");

    await game.longPress(cell(game, 3, 3), LongPress);
    const flagged = await game.waitForPixels(cell(game, 3, 3), (image) => pixelsLike(image, flagRed, 40) > 20,
                                             "a flag after a long press");
    assert.ok(raised(flagged), "the flagged cell still closed");
    await game.longPress(cell(game, 3, 3), LongPress);
    await game.waitForPixels(cell(game, 3, 3), (image) => differingPixels(image, closed) === 0,
                             "the flag taken away by another long press");

    await game.twoFingerTap(cell(game, 5, 5));
    await game.pause(LongPress);
    assert.equal(differingPixels(await game.pixels(cell(game, 5, 5)), otherClosed), 0, "a two-finger tap opened nothing");
    // Touch goes on after the two fingers: the cell under the finger opens (a mine, whose loss box is
    // then answered, or a count).
    await game.tap(cell(game, 5, 5));
    await game.waitForPixels(cell(game, 5, 5), (image) => !raised(image), "the cell under the finger opened by a tap");
    await game.pause(200);
    if ((await game.readPlace()).windows.some(({ active, game }) => active && !game))
        await game.press("Enter");

    // The largest field asks for a window larger than the phone: the page scales it to fit.
    const beginner = await game.readPlace();
    await game.tap(game.menuRect(0));
    await game.press("ArrowDown", 3);
    await game.press("Enter");
    const expert = await game.waitForPlace(({ client }) => client.width > beginner.client.width + 1 ||
                                                           client.height > beginner.client.height + 1,
                                      "the window grown to the expert field");
    assert.ok(expert.scale < beginner.scale, `the expert field scaled down: ${expert.scale}`);
    await expectWholeOnThePage(game, "the expert field");
    await turnAndGrow(game);

    await game.readPlace();
    await game.tap(titleBarButton(game, 1));
    const page = await pageOf(game);
    await game.waitForPlace(({ client }) => client.width >= page.width - 2 * 4 * game.scale - 1,
                       "the window maximised by a tap on its button");
}

const plays = { game: noughts, Kellisto: kellisto, Mirabow: mirabow, memory, bomb };

run("web_devices", async (browser, site) => {
    for (const [program, play] of Object.entries(plays)) {
        const game = await GamePage.open(browser, site, program, { device: Devices.phone });
        const place = await expectWholeOnThePage(game, `${program} upright`);
        console.log(`  ${program} on a phone upright: scale ${place.scale.toFixed(3)}`);
        await play(game);
        game.finish();
        await game.page.close();
    }
});
