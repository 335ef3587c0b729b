// The page of one game: starts the web module with the game the page names, shows the canvas once
// the module runs, gives it the keyboard as soon as the game's window is shown, and goes back to the
// list of games when the game ends. window.smallgames is what the module and the tests see of the
// page: the game's name, where its window stands and when it was first shown.
"use strict";

(function () {
    const canvas = document.getElementById("screen");
    const status = document.getElementById("status");

    window.smallgames = {
        game: document.body.dataset.game,
        window: null,
        module: () => loader.module(),
        shownAt: null,
        shown(x, y, width, height) {
            this.window = { x, y, width, height };
            this.shownAt = performance.now();
            canvas.focus();
        },
        ended() {
            location.href = "index.html";
        },
    };

    function showText(text) {
        document.body.classList.remove("running");
        status.textContent = text;
    }

    const loader = QtLoader({
        canvasElements: [canvas],
        showLoader(state) {
            showText(state + "…");
        },
        showError(text) {
            showText(text);
        },
        showExit() {
            showText(loader.crashed ? "The game stopped: " + loader.exitText : "The game ended.");
        },
        showCanvas() {
            document.body.classList.add("running");
        },
    });
    loader.loadEmscriptenModule("smallgames");
})();
