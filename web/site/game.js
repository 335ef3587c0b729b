// The page of one game: fetches the web module's files, and the files of the language the page
// speaks, itself, so that the player watches the bytes arrive (Qt's loader says only "Downloading"),
// compiling the module while it arrives; says so when a download fails, with a button that fetches
// again what is missing; then starts the module with the game the page names, in the browser's
// languages, with the language's faces and Qt's translation written into its file system. The loading
// panel stays until the game's window is shown, which then has the keyboard. window.smallgames is what
// the module and the tests see of the page: the game's name, where its window stands and when it was
// first shown.
"use strict";

(function () {
    const page = window.smallgamesPage;
    const { site, texts } = page;
    const canvas = document.getElementById("screen");
    const progress = document.getElementById("progress");
    const status = document.getElementById("status");
    const retry = document.getElementById("retry");
    let module = null;

    window.smallgames = {
        game: document.body.dataset.game,
        window: null,
        module: () => module,
        shownAt: null,
        shown(x, y, width, height) {
            this.window = { x, y, width, height };
            this.shownAt = performance.now();
            document.body.classList.add("shown");
            canvas.focus();
            page.keepForOffline();
        },
        ended() {
            location.href = "index.html";
        },
    };

    const languageFiles = site.languages[page.language];
    const files = [site.module.js, site.module.wasm, site.module.data, ...languageFiles];
    const total = files.reduce((sum, file) => sum + file.size, 0);
    const received = new Map(files.map((file) => [file, 0]));
    const contents = new Map();

    // The share of every file's bytes received, on the bar and in words; the words change (and a screen
    // reader says them) once a percent.
    function showProgress() {
        let bytes = 0;
        for (const count of received.values())
            bytes += count;
        progress.max = total;
        progress.value = bytes;
        const words = texts.downloading.replace("{percent}", Math.floor((100 * bytes) / total));
        if (status.textContent !== words)
            status.textContent = words;
    }

    // The body of `file` as it arrives, counted; it ends in an error unless it came whole.
    function countedBody(file, response) {
        if (!response.ok)
            throw new Error(`${file.url}: ${response.status} ${response.statusText}`);
        let bytes = 0;
        return response.body.pipeThrough(new TransformStream({
            transform(chunk, controller) {
                bytes += chunk.byteLength;
                received.set(file, bytes);
                showProgress();
                controller.enqueue(chunk);
            },
            flush(controller) {
                if (bytes !== file.size)
                    controller.error(new Error(`${file.url}: ${bytes} of ${file.size} bytes`));
            },
        }));
    }

    async function download(file) {
        received.set(file, 0);
        const body = countedBody(file, await fetch(file.url));
        if (file === site.module.wasm) {
            const response = new Response(body, { headers: { "Content-Type": "application/wasm" } });
            return WebAssembly.compileStreaming(response);
        }
        return new Response(body).arrayBuffer();
    }

    // Fetches every file not yet received, all at once; the ones that came are kept when another fails.
    async function load() {
        retry.hidden = true;
        showProgress();
        const missing = files.filter((file) => !contents.has(file));
        const outcomes = await Promise.allSettled(missing.map(async (file) => {
            contents.set(file, await download(file));
        }));
        const failure = outcomes.find((outcome) => outcome.status === "rejected");
        if (failure) {
            // The player is told; the console keeps the cause for whoever looks.
            console.warn(`The game's download failed: ${failure.reason}`);
            status.textContent = texts.failed;
            retry.hidden = false;
            retry.focus();
            return;
        }
        start();
    }

    // The module's glue script, run from the bytes received, defines createQtAppInstance.
    function start() {
        status.textContent = texts.starting;
        document.body.classList.add("running");
        const glue = document.createElement("script");
        glue.src = URL.createObjectURL(new Blob([contents.get(site.module.js)], { type: "text/javascript" }));
        glue.onload = () => {
            URL.revokeObjectURL(glue.src);
            run();
        };
        document.body.append(glue);
    }

    function stopped(text) {
        document.body.classList.remove("running", "shown");
        status.textContent = text;
    }

    // The module as Qt's loader would start it, with its files given instead of fetched.
    function run() {
        const wasm = contents.get(site.module.wasm);
        module = {
            qtContainerElements: [canvas],
            qtFontDpi: 96,
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm),
                                                            (error) => stopped(texts.stopped + error));
                return {};
            },
            getPreloadedPackage: () => contents.get(site.module.data),
            preRun: [(instance) => {
                // The game speaks the first of the browser's languages that it has, as on a desktop,
                // where Qt reads the languages from LANGUAGE; the module alone would see only the first.
                instance.ENV.LANGUAGE = page.languages.map((tag) => tag.replace(/-/g, "_")).join(":");
                for (const file of languageFiles) {
                    const folder = file.path.slice(0, file.path.lastIndexOf("/"));
                    instance.FS_createPath("/", folder, true, true);
                    instance.FS_createDataFile(folder, file.path.slice(folder.length + 1),
                                               new Uint8Array(contents.get(file)), true, false, false);
                }
            }],
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            onAbort: (text) => stopped(texts.stopped + text),
            quit(code, exception) {
                // The module keeps running after main() returns 0, as Qt's event loop goes on.
                if (code === 0)
                    return;
                stopped(exception.name === "ExitStatus" ? texts.ended : texts.stopped + exception);
            },
        };
        createQtAppInstance(module);
    }

    function supported() {
        return typeof WebAssembly === "object" && document.createElement("canvas").getContext("webgl") !== null;
    }

    retry.addEventListener("click", load);
    if (supported())
        load();
    else
        status.textContent = texts.unsupported;
})();
