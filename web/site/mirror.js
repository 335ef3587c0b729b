// The game's accessibility tree in the page, for a screen reader: the module (web/accessibility.cpp)
// hands over what QAccessible says of the game's windows, and this keeps elements with ARIA roles and
// names in step with it. They stand inside the canvas, as its fallback content: the browser draws none
// of them and the mouse meets the canvas alone, while a reader finds them in the canvas, and the keys
// pressed while one has the focus still reach the game, as they bubble up to the canvas. The focus
// follows the game's both ways, and activating an element does what the game's object does when a
// reader activates it on the desktop. What changes with a move is said in a polite live region.
"use strict";

(function () {
    const canvas = document.getElementById("screen");
    const elements = new Map(); // the element of each node, by the node's id
    let following = false; // the page moves its focus as the game's moved, which the game need not hear

    // The live region stands out of sight, yet is read: a reader skips what is hidden.
    const live = document.createElement("div");
    live.id = "mirror-live";
    live.setAttribute("aria-live", "polite");
    live.setAttribute("role", "status");
    Object.assign(live.style, {
        position: "absolute", width: "1px", height: "1px", overflow: "hidden",
        clipPath: "inset(50%)", whiteSpace: "nowrap", pointerEvents: "none",
    });
    document.body.append(live);

    function module() {
        return window.smallgames && window.smallgames.module();
    }

    // The node's own attributes; its children are its subtree's.
    function describe(element, node) {
        // A text is plain words in the page, which a reader reads as they are.
        const role = element.dataset.cell ? "gridcell" : node.role;
        if (role && role !== "text")
            element.setAttribute("role", role);
        else
            element.removeAttribute("role");
        if (node.role === "text") {
            // Its name, and the words it shows when the name says only what they are (a count, an
            // outcome).
            element.textContent = [node.name, node.description].filter(Boolean).join(" ");
        } else if (node.name) {
            element.setAttribute("aria-label", node.name);
        } else {
            element.removeAttribute("aria-label");
        }
        setOrRemove(element, "aria-description", node.role === "text" ? undefined : node.description);
        setOrRemove(element, "aria-disabled", node.disabled ? "true" : undefined);
        setOrRemove(element, "aria-checked", node.checked === undefined ? undefined : String(node.checked));
        setOrRemove(element, "aria-modal", node.modal ? "true" : undefined);
        element.hidden = Boolean(node.hidden);
        if (node.focusable)
            element.tabIndex = -1;
        else
            element.removeAttribute("tabindex");
    }

    function setOrRemove(element, attribute, value) {
        if (value === undefined || value === "")
            element.removeAttribute(attribute);
        else
            element.setAttribute(attribute, value);
    }

    // The node's element with its subtree's; a picture that is a board's cell is read as one.
    function build(node, boardCell = false) {
        const element = document.createElement("div");
        element.dataset.node = node.id;
        if (boardCell)
            element.dataset.cell = "true";
        elements.set(node.id, element);
        describe(element, node);
        if (node.role !== "text")
            element.append(...arrange(node.children));
        return element;
    }

    // The children's elements, a board's cells among them in the rows of a grid: a row holds the
    // cells that share its top.
    function arrange(children) {
        const cells = boardCells(children);
        const arranged = [];
        let grid = null;
        const rows = new Map();
        for (const child of children) {
            const element = build(child, cells.has(child) && child.role !== "gridcell");
            if (!cells.has(child)) {
                arranged.push(element);
                continue;
            }
            if (!grid) {
                grid = document.createElement("div");
                grid.setAttribute("role", "grid");
                arranged.push(grid);
            }
            const top = child.rect[1];
            if (!rows.has(top)) {
                const row = document.createElement("div");
                row.setAttribute("role", "row");
                rows.set(top, row);
                grid.append(row);
            }
            rows.get(top).append(element);
        }
        for (const row of rows.values())
            hideIfEmpty(row);
        return arranged;
    }

    // A row of a board whose cells are all hidden (outside a maze's walls) is hidden too.
    function hideIfEmpty(row) {
        row.hidden = [...row.children].every((cell) => cell.hidden);
    }

    // A board's cells: the cells the game names as such, else pictures of one size (to a pixel or
    // two, as twips round to pixels) that fill a lattice of two rows and two columns or more (the
    // tiles of a maze, the places of the cards), leaving out those alone in their column or row (a
    // row of spare pictures beside the board); the largest such when several do (a card's face lies
    // on its place).
    function boardCells(children) {
        const named = children.filter((child) => child.role === "gridcell");
        if (named.length)
            return new Set(named);
        let board = [];
        for (const pictures of bySize(children.filter((child) => child.role === "img" && child.rect))) {
            const lattice = inLattice(pictures);
            if (lattice.length && (!board.length || area(lattice) > area(board)))
                board = lattice;
        }
        return new Set(board);
    }

    function bySize(pictures) {
        const sizes = [];
        for (const picture of pictures) {
            const [, , width, height] = picture.rect;
            const alike = sizes.find(([first]) => Math.abs(first.rect[2] - width) <= 2 &&
                                                  Math.abs(first.rect[3] - height) <= 2);
            if (alike)
                alike.push(picture);
            else
                sizes.push([picture]);
        }
        return sizes;
    }

    // The pictures that share their column and their row with others, if they fill every place of
    // their columns and rows; else none.
    function inLattice(pictures) {
        const count = (values) => values.reduce((counts, value) => counts.set(value, (counts.get(value) || 0) + 1),
                                                new Map());
        const lefts = count(pictures.map((picture) => picture.rect[0]));
        const tops = count(pictures.map((picture) => picture.rect[1]));
        const placed = pictures.filter((picture) => lefts.get(picture.rect[0]) >= 2 &&
                                                    tops.get(picture.rect[1]) >= 2);
        const columns = new Set(placed.map((picture) => picture.rect[0])).size;
        const rows = new Set(placed.map((picture) => picture.rect[1])).size;
        return columns >= 2 && rows >= 2 && placed.length === columns * rows ? placed : [];
    }

    function area(pictures) {
        return pictures[0].rect[2] * pictures[0].rect[3];
    }

    // Forgets the element's nodes, as it leaves the page.
    function forget(element) {
        for (const each of [element, ...element.querySelectorAll("[data-node]")])
            elements.delete(Number(each.dataset.node));
    }

    // A shown window or part of one: it takes the place of its old self, else its place among its
    // parent's children, else a place of its own as a new window.
    function place(tree) {
        const old = elements.get(tree.id);
        if (old)
            forget(old);
        // A board's cell shown again (a maze's tile on the next level) stays a cell of its grid.
        const element = build(tree, Boolean(old && old.dataset.cell));
        if (old) {
            old.replaceWith(element);
            return;
        }
        if (tree.parent === undefined) {
            canvas.append(element);
            return;
        }
        const parent = elements.get(tree.parent);
        if (!parent)
            return; // a part of a window the page has not been shown yet
        const siblings = [...parent.children].filter((child) => child.dataset.node);
        parent.insertBefore(element, siblings[tree.index] || null);
    }

    function remove(id) {
        const element = elements.get(id);
        if (!element)
            return;
        forget(element);
        element.remove();
    }

    function focus(id) {
        const element = elements.get(id);
        if (!element || document.activeElement === element || element.closest("[hidden]"))
            return;
        if (!element.hasAttribute("tabindex"))
            element.tabIndex = -1;
        following = true;
        element.focus({ preventScroll: true });
        following = false;
    }

    // What the live region says of the nodes that changed: their words, a board's cells only when a
    // few changed (a move), not when a whole board was laid out anew, and nothing of a picture off a
    // board (a cat's pose in a race, a card's face, which its place on the board says).
    function news(ids) {
        const MostCellsSaid = 4;
        const cells = [];
        const others = [];
        for (const id of ids) {
            const element = elements.get(id);
            if (!element || element.closest("[hidden]") || element.getAttribute("role") === "img")
                continue;
            const words = element.getAttribute("aria-label") || element.textContent;
            const into = element.getAttribute("role") === "gridcell" ? cells : others;
            if (words && !into.includes(words))
                into.push(words);
        }
        return cells.length <= MostCellsSaid ? [...cells, ...others] : others;
    }

    // Said once: the same words again are said again, as the region's text changes.
    function announce(words) {
        if (!words)
            return;
        live.textContent = live.textContent === words ? `${words}\u00a0` : words;
    }

    let gameFocus = null;

    // A modal window open, the others are out of the reader's reach, as they are out of the mouse's.
    function keepOutOfBlockedWindows() {
        const windows = [...canvas.children].filter((element) => element.dataset.node);
        const modal = windows.filter((element) => element.getAttribute("aria-modal") === "true" &&
                                                  !element.hidden).pop();
        for (const window of windows) {
            // Inert keeps the focus out; Chromium's tree still shows an inert element unless hidden.
            const blocked = Boolean(modal) && window !== modal;
            window.inert = blocked;
            setOrRemove(window, "aria-hidden", blocked ? "true" : undefined);
        }
    }

    function keepKeyboard() {
        if (gameFocus !== null)
            focus(gameFocus);
        const focused = document.activeElement;
        // An element hidden or made inert loses the focus only when the page is next drawn.
        if (!canvas.contains(focused) || (focused !== canvas && focused.closest("[hidden], [inert]"))) {
            following = true;
            canvas.focus({ preventScroll: true });
            following = false;
        }
    }

    window.smallgamesMirror = {
        apply(changes) {
            // The keyboard stays with the game: while the page's focus is in the canvas, it moves among
            // the game's elements only, and an element replaced, hidden or blocked by a modal window
            // under it hands it back to the canvas rather than to the page's body.
            const keyboard = canvas.contains(document.activeElement);
            for (const tree of changes.trees)
                place(tree);
            const rows = new Set();
            for (const node of changes.nodes) {
                const element = elements.get(node.id);
                if (!element)
                    continue;
                describe(element, node);
                if (element.dataset.cell || element.getAttribute("role") === "gridcell")
                    rows.add(element.parentElement);
            }
            rows.forEach(hideIfEmpty);
            for (const id of changes.removed)
                remove(id);
            if (changes.focus !== undefined)
                gameFocus = changes.focus;
            keepOutOfBlockedWindows();
            if (keyboard)
                keepKeyboard();
            announce([changes.announce, ...news(changes.heard)].filter(Boolean).join("; "));
        },
        element: (id) => elements.get(id),
    };

    // The reader moved the focus: the game's follows. The canvas itself given the focus (as the page
    // does once the game is shown) hands it on to the element of the game's focus.
    canvas.addEventListener("focusin", (event) => {
        if (following)
            return;
        if (event.target === canvas) {
            if (gameFocus !== null)
                focus(gameFocus);
            return;
        }
        const id = Number(event.target.dataset.node);
        if (id && module())
            module().mirrorFocus(id);
    });

    // A reader's activation clicks the element: the game's object acts.
    canvas.addEventListener("click", (event) => {
        const element = event.target.closest && event.target.closest("[data-node]");
        if (!element || !canvas.contains(element) || !module())
            return;
        event.preventDefault();
        module().mirrorActivate(Number(element.dataset.node));
    });
})();
