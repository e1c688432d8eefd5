"""Serves the browser build's folder: on 127.0.0.1, or with --lan to the local network."""
import argparse
import functools
import http.server
import subprocess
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


def lan_addresses():
    # This machine's own addresses, as the system names them (nothing is sent).
    try:
        names = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True)
        return [a for a in names.stdout.split() if "." in a and not a.startswith("127.")]
    except (OSError, subprocess.CalledProcessError):
        return []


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
        places = [f"http://{a}:{o.port}/fifthwheel.html" for a in lan_addresses()]
        where = " or ".join(places) if places else "this machine's address, port " + str(o.port)
        print(f"web: on a phone on the same network, open {where}", flush=True)
    print("web: Ctrl+C stops", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
