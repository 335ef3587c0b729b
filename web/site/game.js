// The page of one game: starts the web module with the game the page names, in the browser's
// languages, shows the canvas once the module runs, gives it the keyboard as soon as the game's
// window is shown, and goes back to the list of games when the game ends. window.smallgames is what
// the module and the tests see of the page: the game's name, where its window stands and when it was
// first shown.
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

    // The game speaks the first of the browser's languages that it has, as on a desktop, where Qt
    // reads the languages from LANGUAGE; the module alone would see only the first of them.
    const languages = navigator.languages.length ? navigator.languages : [navigator.language];

    const loader = QtLoader({
        canvasElements: [canvas],
        environment: { LANGUAGE: languages.map((tag) => tag.replace(/-/g, "_")).join(":") },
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
