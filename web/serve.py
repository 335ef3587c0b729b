#!/usr/bin/python3
"""Serves the web site of the games on this machine only (127.0.0.1), as a static host would: the
WebAssembly MIME type that browsers need to compile while downloading, and gzip for a browser that
accepts it, each file compressed once and kept while it does not change.

serve.py FOLDER [--port N] [--page PAGE]
"""
import argparse
import functools
import gzip
import http.server
import os

MIME_TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript; charset=utf-8",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
COMPRESSED = {".wasm", ".js", ".html", ".css", ".data", ".svg"}


@functools.lru_cache(maxsize=64)
def compressed(path, modified):
    with open(path, "rb") as file:
        return gzip.compress(file.read(), compresslevel=9)


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **MIME_TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        extension = os.path.splitext(path)[1]
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (os.path.isfile(path) and extension in COMPRESSED and accepts_gzip):
            return super().send_head()
        body = compressed(path, os.stat(path).st_mtime_ns)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return BodyFile(body)


class BodyFile:
    """The compressed body, read by the handler as it reads a file."""

    def __init__(self, body):
        self.body = body

    def read(self, *_):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8022)
    parser.add_argument("--page", default="index.html")
    options = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=options.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"Serving {options.folder} at http://127.0.0.1:{server.server_address[1]}/{options.page}"
              " (Ctrl+C stops)", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
