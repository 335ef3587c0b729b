#!/usr/bin/python3
"""Serves the web site of the games on this machine only (127.0.0.1), as a static host with
precompressed files would: each file with its type (browsers compile WebAssembly while it downloads
only when it comes as application/wasm), its brotli or gzip copy beside it (FILE.br, FILE.gz) to a
browser that accepts that encoding, the best first, with validators (ETag, Last-Modified) that let a
browser ask whether its copy is still good and be answered 304 Not Modified, and for a file whose name
carries a hash of its content (smallgames.0123abcdef.wasm) the word that it never changes, so that a
browser keeps it without asking; the other files (the pages, the service worker, the manifests) are
to be asked about each time. Each request is logged with the bytes of its answer, headers and body.

serve.py FOLDER [--port N] [--page PAGE]   (port 0 takes a free port; the address is printed)
"""
import argparse
import email.utils
import http.server
import os
import re
import urllib.parse

MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".qm": "application/octet-stream",
    ".ttf": "font/ttf",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
}
# The precompressed copies, best first, by the suffix of their files.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
HASHED_NAME = re.compile(r"\.[0-9a-f]{10}\.[^./]+$")
FOREVER = "public, max-age=31536000, immutable"
ASK_EACH_TIME = "no-cache"


def accepted_encodings(header):
    """The content codings an Accept-Encoding header accepts (a q of 0 refuses one)."""
    accepted = set()
    for item in header.split(","):
        coding, *parameters = [part.strip() for part in item.split(";")]
        quality = 1.0
        for parameter in parameters:
            name, _, value = parameter.partition("=")
            if name.strip() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if coding and quality > 0:
            accepted.add(coding.lower())
    return accepted


def entity_tag(status, encoding):
    """A strong validator of one file as sent: its size, its time and its encoding."""
    return f'"{status.st_size:x}-{status.st_mtime_ns:x}{"-" + encoding if encoding else ""}"'


def matches(header, tag):
    """Whether an If-None-Match header names `tag` (compared weakly, as that header is)."""
    tags = [item.strip() for item in header.split(",")]
    return "*" in tags or any(item.removeprefix("W/") == tag for item in tags)


class CountingWriter:
    """The connection's writer, counting the bytes written through it."""

    def __init__(self, writer):
        self.writer = writer
        self.count = 0

    def write(self, data):
        self.count += len(data)
        return self.writer.write(data)

    def __getattr__(self, name):
        return getattr(self.writer, name)


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = "."

    def setup(self):
        super().setup()
        self.wfile = CountingWriter(self.wfile)

    def handle(self):
        try:
            super().handle()
        except ConnectionError:
            # The browser went away mid-request (a closed tab, a lost connection): nothing to answer.
            self.close_connection = True

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def local_path(self):
        """The file the request's path names inside the folder, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [part for part in path.split("/") if part not in ("", ".")]
        if ".." in parts:
            return None
        local = os.path.join(self.folder, *parts)
        if path.endswith("/"):
            local = os.path.join(local, "index.html")
        return local if os.path.isfile(local) else None

    def answer(self, send_body):
        before = self.wfile.count
        code = self.send_answer(send_body)
        self.log_message('"%s" %s %s', self.requestline, code, self.wfile.count - before)

    def send_answer(self, send_body):
        """Sends the answer to the request, its body too if asked; gives its status code."""
        path = self.local_path()
        extension = os.path.splitext(path or "")[1]
        if path is None or extension not in MIME_TYPES:
            body = b"Not found\n"
            self.send_headers(404, {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": ASK_EACH_TIME},
                              len(body))
            if send_body:
                self.wfile.write(body)
            return 404
        encoding, sent = self.best_copy(path)
        # The headers and the body from the one file opened, even if makesite.py replaces it meanwhile.
        with open(sent, "rb") as file:
            return self.send_file(file, path, extension, encoding, send_body)

    def send_file(self, file, path, extension, encoding, send_body):
        status = os.fstat(file.fileno())
        tag = entity_tag(status, encoding)
        headers = {
            "Content-Type": MIME_TYPES[extension],
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(status.st_mtime, usegmt=True),
            "Cache-Control": FOREVER if HASHED_NAME.search(path) else ASK_EACH_TIME,
        }
        if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            headers["Vary"] = "Accept-Encoding"
        if encoding:
            headers["Content-Encoding"] = encoding
        if self.not_modified(tag, status):
            self.send_headers(304, headers)
            return 304
        self.send_headers(200, headers, status.st_size)
        if send_body:
            while chunk := file.read(1 << 16):
                self.wfile.write(chunk)
        return 200

    def best_copy(self, path):
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return encoding, path + suffix
        return None, path

    def not_modified(self, tag, status):
        if_none_match = self.headers.get("If-None-Match")
        if if_none_match is not None:
            return matches(if_none_match, tag)
        if_modified_since = self.headers.get("If-Modified-Since")
        if if_modified_since is None:
            return False
        try:
            since = email.utils.parsedate_to_datetime(if_modified_since).timestamp()
        except (TypeError, ValueError):
            return False
        return int(status.st_mtime) <= since

    def send_headers(self, code, headers, body_size=None):
        self.send_response_only(code)
        self.send_header("Date", self.date_time_string())
        for name, value in headers.items():
            self.send_header(name, value)
        if body_size is not None:
            self.send_header("Content-Length", str(body_size))
        self.end_headers()

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8022)
    parser.add_argument("--page", default="index.html")
    options = parser.parse_args()
    handler = type("Handler", (SiteHandler,), {"folder": os.path.abspath(options.folder)})
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"Serving {options.folder} at http://127.0.0.1:{server.server_address[1]}/{options.page}"
              " (Ctrl+C stops)", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
