// What a screen reader finds of a game in the page: Chromium's own accessibility tree (the DevTools
// protocol's Accessibility.getFullAXTree), the part of it inside the game's canvas, where the page
// mirrors the game's accessibility tree, and the words the page's live region said. A reader acts on an
// element it found as assistive technology does: it focuses it or activates it (a click), with no
// mouse and no key sent to the game.
import { Patience, assert } from "./browser.mjs";

export class Reader {
    static async of(page) {
        const cdp = await page.createCDPSession();
        await cdp.send("Accessibility.enable");
        // Every text the live region takes from now on, as a reader hears each.
        await page.evaluate(() => {
            const live = document.getElementById("mirror-live");
            window.readerHeard = [];
            new MutationObserver(() => window.readerHeard.push(live.textContent))
                .observe(live, { childList: true, characterData: true, subtree: true });
        });
        return new Reader(page, cdp);
    }

    constructor(page, cdp) {
        this.page = page;
        this.cdp = cdp;
    }

    // The canvas's shown descendants, in the tree's order, each with its role, name, states and the
    // roles of the nodes above it up to the canvas.
    async nodes() {
        const { nodes } = await this.cdp.send("Accessibility.getFullAXTree");
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const canvas = nodes.find((node) => node.role && node.role.value === "Canvas");
        assert.ok(canvas, "the page has a canvas in its accessibility tree");
        const found = [];
        const walk = (node, above) => {
            for (const childId of node.childIds || []) {
                const child = byId.get(childId);
                if (!child)
                    continue;
                if (child.ignored) {
                    walk(child, above);
                    continue;
                }
                const states = Object.fromEntries((child.properties || []).map((p) => [p.name, p.value.value]));
                const described = {
                    role: child.role.value, name: (child.name && child.name.value) || "", above,
                    focused: Boolean(states.focused), disabled: Boolean(states.disabled),
                    modal: Boolean(states.modal), domNode: child.backendDOMNodeId,
                };
                found.push(described);
                walk(child, [...above, described.role]);
            }
        };
        walk(canvas, []);
        return found;
    }

    // The first node with `role` whose name is `name` (or matches it); none is null.
    static find(nodes, role, name) {
        return nodes.find((node) => node.role === role &&
                          (name instanceof RegExp ? name.test(node.name) : node.name === name)) || null;
    }

    // What the live region said since the reader came, and says now, a text a line.
    async liveWords() {
        return this.page.evaluate(() => [...window.readerHeard, document.getElementById("mirror-live").textContent]
            .filter(Boolean).join("\n"));
    }

    // Waits until `condition` holds for the tree (its nodes and the live region's words) and returns
    // what it returned, or fails with `what` and the named nodes last seen.
    async waitFor(condition, what) {
        const end = Date.now() + Patience;
        for (;;) {
            const seen = { nodes: await this.nodes(), live: await this.liveWords() };
            const result = condition(seen);
            if (result)
                return result;
            if (Date.now() > end) {
                const named = seen.nodes.filter((node) => node.name)
                    .map((node) => `${node.role} "${node.name}"${node.focused ? " (focused)" : ""}`);
                const focused = seen.nodes.find((node) => node.focused);
                assert.fail(`timed out waiting for ${what}; the focus on ${focused ? focused.name : "nothing"}; ` +
                            `the reader found ${named.slice(0, 80).join(", ")}; ` +
                            `the live region said "${seen.live}"`);
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }

    // Waits for the node with `role` and `name`, and returns it.
    async waitForNode(role, name) {
        return this.waitFor(({ nodes }) => Reader.find(nodes, role, name), `the ${role} ${name}`);
    }

    // Calls `method` (click, focus) on the element of `node`, as a reader does when it activates or
    // focuses what it found.
    async act(node, method) {
        const { object } = await this.cdp.send("DOM.resolveNode", { backendNodeId: node.domNode });
        await this.cdp.send("Runtime.callFunctionOn", {
            objectId: object.objectId, functionDeclaration: `function () { this.${method}(); }`,
        });
    }

    async activate(role, name) {
        await this.act(await this.waitForNode(role, name), "click");
    }

    async focus(role, name) {
        await this.act(await this.waitForNode(role, name), "focus");
    }
}
