#!/usr/bin/python3
"""web/makesite.py on a small build of its own (the site's real sources, a stand-in module and two
games): every address the pages, the service worker and the manifests name is a file of the site,
each compressible file has brotli and gzip copies of the same bytes, and a build with one file changed
names that file anew, removes the old one with its copies, gives the service worker a new version and
leaves alone what the tool never wrote."""
import gzip
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

import brotli

WEB = pathlib.Path(__file__).resolve().parents[1]
LANGUAGES = ["zh-Hant", "en", "zh-Hans"]


class MakeSiteTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.work.name)
        self.site = self.root / "site"
        self.site.mkdir()
        (self.site / "README.txt").write_text("the host's own file")
        self.description = self.describe()

    def tearDown(self):
        self.work.cleanup()

    def write(self, name, data):
        path = self.root / "build" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data if isinstance(data, bytes) else data.encode())
        return str(path)

    def describe(self):
        games = []
        for program, names in [("game", ["Larnimo 圈圈叉叉", "Larnimo", "Larnimo 井字棋"]),
                               ("memory", ["Zembrik 記憶翻牌", "Zembrik", "Zembrik 记忆翻牌"])]:
            entry = f"[Desktop Entry]\nName={names[1]}\nName[zh_TW]={names[0]}\nName[zh_CN]={names[2]}\n"
            games.append({"program": program, "desktop": self.write(f"{program}.desktop", entry),
                          "icons": {size: self.write(f"{program}-{size}.png", f"{program} {size}")
                                    for size in ("64", "128")}})
        description = {
            "sources": str(WEB / "site"),
            "module": {part: self.write(f"smallgames.{part}", f"the module's {part} " * 50)
                       for part in ("js", "wasm", "data")},
            "games": games,
            "siteIcons": {size: self.write(f"site-{size}.png", f"icon {size}") for size in ("192", "512")},
            "languages": {language: [{"path": "/web-fonts/face.ttf", "file": self.write(f"{language}.ttf", language)}]
                          for language in LANGUAGES},
        }
        path = self.root / "site.json"
        path.write_text(json.dumps(description))
        return description

    def make(self):
        (self.root / "site.json").write_text(json.dumps(self.description))
        subprocess.run([sys.executable, str(WEB / "makesite.py"), str(self.root / "site.json"), str(self.site),
                        str(self.root / "record.txt")], check=True)

    def named_addresses(self):
        """Every address of the site's own that a page, the service worker or a manifest names."""
        addresses = set()
        for page in self.site.glob("*.html"):
            text = page.read_text(encoding="utf-8")
            addresses.update(re.findall(r'(?:src|href|srcset)="([^" ]+)', text))
            site = json.loads(re.search(r'<script type="application/json" id="site">(.*?)</script>', text).group(1))
            addresses.update(site["manifests"].values())
            addresses.add(site["serviceWorker"])
            addresses.update(file["url"] for file in site.get("module", {}).values())
            addresses.update(file["url"] for files in site.get("languages", {}).values() for file in files)
        for manifest in self.site.glob("*.webmanifest"):
            addresses.update(icon["src"] for icon in json.loads(manifest.read_text(encoding="utf-8"))["icons"])
        worker = (self.site / "sw.js").read_text(encoding="utf-8")
        addresses.update(re.findall(r'"([^"\s]+\.[a-z]+)"', worker))
        return addresses - {"./"}

    def test_every_address_named_is_a_file_of_the_site(self):
        self.make()
        addresses = self.named_addresses()
        self.assertTrue({"index.html", "game.html", "memory.html", "sw.js"} <= addresses)
        self.assertGreater(len(addresses), 15)
        for address in addresses:
            with self.subTest(address=address):
                self.assertTrue((self.site / address).is_file())

    def test_compressed_copies_hold_the_same_bytes(self):
        self.make()
        for path in self.site.rglob("*"):
            if not path.is_file() or path.suffix in (".br", ".gz") or path.name == "README.txt":
                continue
            with self.subTest(file=path.name):
                brotli_copy, gzip_copy = path.with_name(path.name + ".br"), path.with_name(path.name + ".gz")
                if path.suffix == ".png":
                    self.assertFalse(brotli_copy.exists() or gzip_copy.exists())
                    continue
                self.assertEqual(brotli.decompress(brotli_copy.read_bytes()), path.read_bytes())
                self.assertEqual(gzip.decompress(gzip_copy.read_bytes()), path.read_bytes())

    def test_a_changed_file_is_named_anew_and_the_old_one_removed(self):
        self.make()
        worker = (self.site / "sw.js").read_text(encoding="utf-8")
        [old_wasm] = self.site.glob("smallgames.*.wasm")
        pathlib.Path(self.description["module"]["wasm"]).write_text("another build's module")
        self.make()
        [new_wasm] = self.site.glob("smallgames.*.wasm")
        self.assertNotEqual(new_wasm.name, old_wasm.name)
        for copy in ("", ".br", ".gz"):
            self.assertFalse(old_wasm.with_name(old_wasm.name + copy).exists(), copy)
        self.assertIn(new_wasm.name, (self.site / "game.html").read_text(encoding="utf-8"))
        version = re.compile(r'const version = "([0-9a-f]+)"')
        self.assertNotEqual(version.search((self.site / "sw.js").read_text(encoding="utf-8")).group(1),
                            version.search(worker).group(1))
        self.assertEqual((self.site / "README.txt").read_text(), "the host's own file")


if __name__ == "__main__":
    unittest.main()
