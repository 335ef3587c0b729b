#!/usr/bin/python3
"""web/serve.py as a browser meets it: the best compressed copy the request accepts, files named by
their content's hash kept for good and the others asked about each time, 304 for a validator that
still holds (and 200 for the validator of another encoding's copy), and nothing outside the folder."""
import http.client
import pathlib
import subprocess
import sys
import tempfile
import unittest

SERVER = pathlib.Path(__file__).resolve().parents[1] / "serve.py"
HASHED = "smallgames.0123abcdef.wasm"


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.folder.name)
        (root / "site").mkdir()
        for name, data in {HASHED: b"raw", HASHED + ".br": b"brotli", HASHED + ".gz": b"gzip",
                           "index.html": b"<p>index", "index.html.gz": b"gzip index", "sw.js": b"worker",
                           "notes.txt": b"no type"}.items():
            (root / "site" / name).write_bytes(data)
        (root / "secret.html").write_bytes(b"outside")
        cls.server = subprocess.Popen([sys.executable, str(SERVER), str(root / "site"), "--port", "0"],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.split("127.0.0.1:")[1].split("/")[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_the_best_accepted_copy(self):
        for path, accepted, body, encoding in [
            (f"/{HASHED}", "gzip, deflate, br", b"brotli", "br"),
            (f"/{HASHED}", "gzip", b"gzip", "gzip"),
            (f"/{HASHED}", "br;q=0, gzip;q=0.5", b"gzip", "gzip"),
            (f"/{HASHED}", "identity", b"raw", None),
            ("/", "br, gzip", b"gzip index", "gzip"),
            ("/sw.js", "br, gzip", b"worker", None),
        ]:
            with self.subTest(path=path, accepted=accepted):
                response, sent = self.get(path, **{"Accept-Encoding": accepted})
                self.assertEqual((response.status, sent, response.getheader("Content-Encoding")),
                                 (200, body, encoding))
                self.assertEqual(response.getheader("Content-Type"),
                                 "application/wasm" if path.endswith(".wasm") else
                                 "text/html; charset=utf-8" if path == "/" else "text/javascript; charset=utf-8")
                self.assertEqual(response.getheader("Vary"), None if path == "/sw.js" else "Accept-Encoding")

    def test_hashed_files_are_kept_for_good_and_the_others_asked_about(self):
        for path, cache_control in [(f"/{HASHED}", "public, max-age=31536000, immutable"),
                                    ("/index.html", "no-cache"), ("/sw.js", "no-cache")]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0].getheader("Cache-Control"), cache_control)

    def test_validators(self):
        first, _ = self.get(f"/{HASHED}", **{"Accept-Encoding": "br"})
        tag, modified = first.getheader("ETag"), first.getheader("Last-Modified")
        for headers, status in [
            ({"If-None-Match": tag}, 304),
            ({"If-None-Match": f'"other", W/{tag}'}, 304),
            ({"If-None-Match": '"other"'}, 200),
            ({"If-Modified-Since": modified}, 304),
            ({"If-Modified-Since": "Thu, 01 Jan 1970 00:00:00 GMT"}, 200),
            ({"If-None-Match": '"other"', "If-Modified-Since": modified}, 200),
        ]:
            with self.subTest(headers=headers):
                response, body = self.get(f"/{HASHED}", **{"Accept-Encoding": "br", **headers})
                self.assertEqual(response.status, status)
                self.assertEqual(body, b"" if status == 304 else b"brotli")
                self.assertEqual(response.getheader("ETag"), tag)
        # The gzip copy is another entity: the brotli copy's validator does not hold for it.
        response, body = self.get(f"/{HASHED}", **{"Accept-Encoding": "gzip", "If-None-Match": tag})
        self.assertEqual((response.status, body), (200, b"gzip"))

    def test_nothing_outside_the_site_or_without_a_type(self):
        for path in ["/../secret.html", "/%2e%2e/secret.html", "/missing.html", "/notes.txt", "/sw.js/"]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0].status, 404)


if __name__ == "__main__":
    unittest.main()
