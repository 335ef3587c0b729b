// What the index and every game's page share, run as soon as the page's text is read, before it is
// first shown: the page speaks the language its games will (its lang attribute, its texts, the games'
// names and its title), with the web app manifest in that language. window.smallgamesPage is what the
// game's loader builds on, with the way to keep the site for offline play: the service worker is
// registered once the page has what it came for, so that it takes the files from the browser's cache
// rather than downloading them again.
"use strict";

(function () {
    const site = JSON.parse(document.getElementById("site").textContent);
    const languages = navigator.languages.length ? navigator.languages : [navigator.language];
    const language = smallgamesLanguage.choose(languages, Object.keys(site.texts));
    const texts = site.texts[language];

    const game = document.body.dataset.game;
    document.documentElement.lang = language;
    document.title = game ? site.names[game][language] : texts.siteName;
    for (const element of document.querySelectorAll("[data-text]"))
        element.textContent = texts[element.dataset.text];
    for (const element of document.querySelectorAll("[data-game-name]"))
        element.textContent = site.names[element.dataset.gameName][language];
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = site.manifests[language];
    document.head.append(manifest);

    let kept = false;
    window.smallgamesPage = {
        site, languages, language, texts,
        keepForOffline() {
            // Service workers need a secure context: on plain HTTP from another machine the site still
            // plays, only not offline.
            if (kept || !("serviceWorker" in navigator))
                return;
            kept = true;
            navigator.serviceWorker.register(site.serviceWorker).catch((error) => {
                console.error(`The site cannot be kept for offline play: ${error}`);
            });
        },
    };
    // The index has all it came for once it is loaded; a game's page once its game is shown.
    if (!game)
        window.addEventListener("load", () => window.smallgamesPage.keepForOffline());
})();
