#!/usr/bin/python3
"""Makes the games' static web site from the build's files, as any static web host can serve it.

Every file the pages fetch carries a hash of its content in its name (smallgames.0123abcdef.wasm),
so that a host can let browsers keep it for good; the pages, the service worker and the web app
manifests keep their names and are asked for again each time, and name the others. Each file that
compresses gets a brotli (.br) and a gzip (.gz) copy beside it, for a host that serves those to a
browser that accepts them. A file is written whole under a temporary name and then renamed, so that
a server never sends half of one; the files an earlier run wrote and this one did not are removed,
and nothing else in the folder is touched.

The site: index.html, listing the games with their icons and names, and <program>.html for each
game; the module (its glue script, its WebAssembly and its packed data); for each language the page
can speak, the faces the games draw it with and Qt's translation of its own words, fetched only by a
page that speaks it; the pages' script and style; sw.js, the service worker that keeps the site for
offline play; and manifest.<language>.webmanifest, which makes the site installable.

makesite.py DESCRIPTION SITE_FOLDER RECORD
  DESCRIPTION  the build's JSON description of the site's sources (web/site.cmake)
  RECORD       where the list of the files written is kept from one run to the next
"""
import gzip
import hashlib
import html
import json
import os
import pathlib
import re
import sys

import brotli

COMPRESSED = {".html", ".js", ".css", ".wasm", ".data", ".ttf", ".qm", ".webmanifest"}
HASH_LENGTH = 10
# The names the desktop entries give each game in each language the pages speak.
DESKTOP_NAME_KEYS = {"zh-Hant": "Name[zh_TW]", "en": "Name", "zh-Hans": "Name[zh_CN]"}
ORIGINAL_LANGUAGE = "zh-Hant"
PLACEHOLDER = re.compile(r"@([A-Z0-9_]+)@")


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:HASH_LENGTH]


def hashed_name(name, data):
    """A file's name with the hash of its content before its suffix: icons/game-64.0123abcdef.png."""
    path = pathlib.PurePosixPath(name)
    return str(path.with_name(f"{path.stem}.{content_hash(data)}{path.suffix}"))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".part")
    temporary.write_bytes(data)
    os.replace(temporary, path)


class Site:
    """The site's folder, and every file this run puts in it."""

    def __init__(self, folder):
        self.folder = folder
        self.written = set()
        self.hashes = {}  # the hash of each file's content, by its name

    def add(self, name, data):
        """Writes `data` as `name` (and its compressed copies), unless the folder has it already."""
        path = self.folder / name
        self.hashes[name] = content_hash(data)
        copies = [name]
        if path.suffix in COMPRESSED:
            copies += [name + ".br", name + ".gz"]
        self.written.update(copies)
        if all((self.folder / copy).is_file() for copy in copies) and path.read_bytes() == data:
            return name
        if path.suffix in COMPRESSED:
            write_atomically(self.folder / (name + ".br"), brotli.compress(data, quality=11))
            write_atomically(self.folder / (name + ".gz"), gzip.compress(data, compresslevel=9, mtime=0))
        write_atomically(path, data)
        return name

    def add_hashed(self, name, data):
        return self.add(hashed_name(name, data), data)

    def remove_stale(self, record):
        """Removes what the last run wrote and this one did not, then records this run's files."""
        if record.is_file():
            for name in record.read_text(encoding="utf-8").splitlines():
                if name and name not in self.written:
                    (self.folder / name).unlink(missing_ok=True)
        write_atomically(record, "".join(f"{name}\n" for name in sorted(self.written)).encode())


def desktop_names(entry):
    """A game's name in each language the pages speak, from its desktop entry."""
    values = {}
    for line in pathlib.Path(entry).read_text(encoding="utf-8").splitlines():
        key, separator, value = line.partition("=")
        if separator:
            values.setdefault(key, value)
    return {language: values[key] for language, key in DESKTOP_NAME_KEYS.items()}


def fill(template, values):
    """The template with each @NAME@ replaced; a name it has no value for is an error."""
    def value(match):
        if match.group(1) not in values:
            sys.exit(f"makesite.py: no value for @{match.group(1)}@")
        return values[match.group(1)]
    return PLACEHOLDER.sub(value, template)


def inline_json(value):
    """JSON that can stand inside a script element of a page."""
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")


class SiteMaker:
    def __init__(self, description, folder):
        self.description = description
        self.sources = pathlib.Path(description["sources"])
        self.site = Site(folder)
        self.texts = json.loads((self.sources / "texts.json").read_text(encoding="utf-8"))
        self.games = description["games"]
        self.names = {game["program"]: desktop_names(game["desktop"]) for game in self.games}
        self.precached = []  # what the service worker keeps for every language
        self.languages = {}  # the files of each language, as the game pages fetch them

    def copy(self, source, name, precache=True):
        data = pathlib.Path(source).read_bytes()
        url = self.site.add_hashed(name, data)
        if precache:
            self.precached.append(url)
        return {"url": url, "size": len(data)}

    def source_text(self, name):
        return (self.sources / name).read_text(encoding="utf-8")

    def make(self):
        module = {part: self.copy(path, f"smallgames.{part}") for part, path in self.description["module"].items()}
        for language, files in self.description["languages"].items():
            self.languages[language] = [
                {**self.copy(file["file"], f"languages/{pathlib.PurePosixPath(file['path']).name}",
                             precache=False), "path": file["path"]}
                for file in files]
        icons = {game["program"]: {size: self.copy(path, f"icons/{game['program']}-{size}.png")["url"]
                                   for size, path in game["icons"].items()}
                 for game in self.games}
        manifests = self.make_manifests()
        language_script = self.copy_source("language.js")
        shared = {
            "STYLE": self.copy_source("site.css"),
            "PAGE_SCRIPT": self.source_text("language.js") + self.source_text("page.js"),
        }
        page_site = {"texts": self.texts, "names": self.names, "manifests": manifests,
                     "serviceWorker": "sw.js"}
        self.make_index(shared, icons, page_site)
        game_scripts = {"GAME_SCRIPT": self.copy_source("game.js"), "MIRROR_SCRIPT": self.copy_source("mirror.js")}
        for game in self.games:
            self.make_game_page(game["program"], shared, icons, game_scripts,
                                {**page_site, "names": {game["program"]: self.names[game["program"]]},
                                 "module": module, "languages": self.languages})
        self.make_service_worker(language_script)

    def copy_source(self, name):
        """One of the site's own sources, as it is: its address."""
        return self.copy(self.sources / name, name)["url"]

    def add_page(self, name, text):
        self.site.add(name, text.encode())
        self.precached.append(name)

    def make_index(self, shared, icons, page_site):
        links = "".join(
            f'      <li><a href="{game["program"]}.html"><img src="{icons[game["program"]]["64"]}" '
            f'srcset="{icons[game["program"]]["128"]} 2x" width="64" height="64" alt="">'
            f'<span data-game-name="{game["program"]}">'
            f'{html.escape(self.names[game["program"]][ORIGINAL_LANGUAGE])}</span></a></li>\n'
            for game in self.games)
        first = self.games[0]["program"]
        text = fill(self.source_text("index.html.in"), {
            **shared, "ICON_64": icons[first]["64"], "GAME_LINKS": links,
            "SITE_NAME": html.escape(self.texts[ORIGINAL_LANGUAGE]["siteName"]),
            "SITE": inline_json(page_site),
        })
        self.add_page("index.html", text)
        # The site's address alone is its index too, as a host serves it.
        self.precached.append("./")

    def make_game_page(self, program, shared, icons, game_scripts, page_site):
        text = fill(self.source_text("game.html.in"), {
            **shared, "GAME_PROGRAM": program, "GAME_NAME": html.escape(self.names[program][ORIGINAL_LANGUAGE]),
            "ICON_64": icons[program]["64"], "ICON_128": icons[program]["128"], **game_scripts,
            "SITE": inline_json(page_site),
        })
        self.add_page(f"{program}.html", text)

    def make_manifests(self):
        icons = [{"src": self.copy(path, f"icons/site-{size}.png", precache=False)["url"],
                  "sizes": f"{size}x{size}", "type": "image/png"}
                 for size, path in self.description["siteIcons"].items()]
        manifests = {}
        for language, texts in self.texts.items():
            manifest = {
                "id": "./", "start_url": "./", "scope": "./", "display": "standalone",
                "lang": language, "dir": "ltr", "name": texts["siteName"], "short_name": texts["siteName"],
                "description": texts["siteDescription"], "background_color": "#3a6ea5",
                "theme_color": "#3a6ea5", "icons": icons,
            }
            name = f"manifest.{language}.webmanifest"
            self.site.add(name, json.dumps(manifest, ensure_ascii=False, indent=2).encode() + b"\n")
            manifests[language] = name
        return manifests

    def make_service_worker(self, language_script):
        language_files = {language: [file["url"] for file in files] for language, files in self.languages.items()}
        # The version changes with the content of any file kept, so that a new build's worker replaces
        # the old one and its cache.
        kept = set(self.precached) - {"./"}
        kept.update(url for urls in language_files.values() for url in urls)
        version = content_hash("".join(f"{name} {self.site.hashes[name]}\n" for name in sorted(kept)).encode())
        text = fill(self.source_text("sw.js.in"), {
            "LANGUAGE_SCRIPT": json.dumps(language_script), "VERSION": json.dumps(version),
            "SITE_FILES": json.dumps(self.precached, indent=4), "LANGUAGE_FILES": json.dumps(language_files, indent=4),
        })
        self.site.add("sw.js", text.encode())


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    description = json.loads(pathlib.Path(argv[1]).read_text(encoding="utf-8"))
    maker = SiteMaker(description, pathlib.Path(argv[2]))
    maker.make()
    maker.site.remove_stale(pathlib.Path(argv[3]))


if __name__ == "__main__":
    main(sys.argv)
