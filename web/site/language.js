// The language a page speaks, chosen from the browser's languages as the games choose theirs
// (common/language.cpp), so that the page and its game speak alike: the first of them that the site
// has (`spoken`, the languages of the games' translations and the original texts) wins. Chinese in the
// Traditional script (named, or implied by Taiwan, Hong Kong or Macao) is the games' original texts,
// "zh-Hant"; any other Chinese, plain "zh" too, is Simplified Chinese, "zh-Hans"; any other language
// counts in any region ("en-GB" is "en"); a language the site does not speak is passed over, and
// English is left when none is found. Shared by the pages and by the service worker, which keeps the
// files of that language.
"use strict";

self.smallgamesLanguage = (() => {
    const TraditionalRegions = ["TW", "HK", "MO"];

    function parse(tag) {
        const [language = "", ...parts] = tag.split(/[-_]/).filter((part) => part !== "");
        const parsed = { language: language.toLowerCase(), script: "", region: "" };
        for (const part of parts) {
            if (part.length === 4)
                parsed.script = part[0].toUpperCase() + part.slice(1).toLowerCase();
            else if (part.length === 2 || part.length === 3)
                parsed.region = part.toUpperCase();
        }
        return parsed;
    }

    function choose(tags, spoken) {
        for (const tag of tags) {
            const { language, script, region } = parse(tag);
            if (language === "zh") {
                const traditional = script ? script === "Hant" : TraditionalRegions.includes(region);
                return traditional ? "zh-Hant" : "zh-Hans";
            }
            if (spoken.includes(language))
                return language;
        }
        return "en";
    }

    return { choose };
})();
