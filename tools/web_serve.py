#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built web page from one folder, as any static host would, with
the types browsers insist on for the module, the manifest and the font.

Usage: web_serve.py [--next-free] [--announce] FOLDER [PORT]

Serves on 127.0.0.1:PORT (8080; 0 lets the system pick a free one) and,
once the port is held, prints the address on the first line, for the tests;
--announce says it in a sentence instead, for people. --next-free takes the
first free port from PORT on when PORT is taken. A port it cannot take is
said plainly, with exit status 3."""
import argparse
import errno
import functools
import http.server
import sys

PORTS_TRIED = 100  # from PORT on, with --next-free


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # What a page's own meta element cannot say.
        self.send_header("Content-Security-Policy", "frame-ancestors 'none'")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class PortUnavailable(Exception):
    pass


def bound_server(handler, port, next_free):
    """The server holding PORT, or with next_free the first free port from PORT on."""
    last = min(port + PORTS_TRIED - 1, 65535) if next_free and port else port
    for candidate in range(port, last + 1):
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", candidate), handler)
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                raise PortUnavailable(f"cannot serve on 127.0.0.1:{candidate}: {error.strerror}")
            if candidate == last:
                ports = f"port {port} is" if last == port else f"ports {port} to {last} are"
                raise PortUnavailable(f"cannot serve on 127.0.0.1: {ports} in use by another program")
    raise PortUnavailable(f"cannot serve on 127.0.0.1: no port {port}")


def main():
    parser = argparse.ArgumentParser(description="Serves the built web page from FOLDER.")
    parser.add_argument("--next-free", action="store_true", help="take the next free port when PORT is taken")
    parser.add_argument("--announce", action="store_true", help="say where it serves in a sentence")
    parser.add_argument("folder")
    parser.add_argument("port", nargs="?", type=int, default=8080)
    arguments = parser.parse_args()
    handler = functools.partial(PageHandler, directory=arguments.folder)
    try:
        server = bound_server(handler, arguments.port, arguments.next_free)
    except PortUnavailable as failure:
        print(failure, file=sys.stderr)
        sys.exit(3)
    with server:
        url = f"http://127.0.0.1:{server.server_address[1]}/"
        print(f"serving on {url} (Ctrl+C stops)" if arguments.announce else url, flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
