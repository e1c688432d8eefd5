"""Serves the browser build's folder: on 127.0.0.1, or with --lan to the local network."""
import argparse
import functools
import http.server
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # A rebuilt game is fetched again, never half from the cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def lan_address():
    # The address other machines reach this one by (no packet is sent).
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(("192.0.2.1", 9))
            return s.getsockname()[0]
        except OSError:
            return None


def main():
    parser = argparse.ArgumentParser(prog="bash scripts/web serve")
    parser.add_argument("folder")
    parser.add_argument("--lan", action="store_true", help="serve to the local network too")
    parser.add_argument("--port", type=int, default=8080)
    o = parser.parse_args()
    host = "0.0.0.0" if o.lan else "127.0.0.1"
    handler = functools.partial(Handler, directory=o.folder)
    try:
        server = http.server.ThreadingHTTPServer((host, o.port), handler)
    except OSError as e:
        sys.exit(f"web: cannot serve on {host}:{o.port}: {e.strerror} (try --port N)")
    print(f"web: open http://127.0.0.1:{o.port}/fifthwheel.html", flush=True)
    if o.lan:
        address = lan_address()
        where = f"http://{address}:{o.port}/fifthwheel.html" if address else "this machine's address"
        print(f"web: on a phone on the same network, open {where}", flush=True)
    print("web: Ctrl+C stops", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
