"""A scripted HTTP(S) peer for the network tests.

Every request to any path is recorded (method, path, headers, body) and answered with the next
queued answer (200 with an empty body when none is queued). The test drives it through stdin,
one command a line, each acknowledged by one line on stdout:
  answer <json {"status": int, "body_b64": str, "headers": [[name, value], ...]}>  -> ok
  answer <json {"misbehave": "stall" | "endless"}>  -> ok: the request is never answered, or
      answered with a body that never ends
  requests  -> a JSON list of the requests recorded since the last call
The first stdout line is the listening port. Options: --cert FILE --key FILE serve HTTPS.
"""
import argparse
import base64
import json
import queue
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

answers = queue.Queue()
recorded = []
recorded_lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def handle_any(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length) if length > 0 else b""
        with recorded_lock:
            recorded.append({
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body_b64": base64.b64encode(body).decode("ascii"),
            })
        try:
            answer = answers.get_nowait()
        except queue.Empty:
            answer = {"status": 200, "body_b64": "", "headers": []}
        misbehaviour = answer.get("misbehave")
        if misbehaviour:
            MISBEHAVIOURS[misbehaviour](self)
            return
        payload = base64.b64decode(answer.get("body_b64", ""))
        self.send_response(answer.get("status", 200))
        for name, value in answer.get("headers", []):
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    do_GET = handle_any
    do_POST = handle_any

    def stall(self):
        time.sleep(3600)

    def endless(self):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        chunk = b"x" * 65536
        try:
            while True:
                self.wfile.write(chunk)
        except OSError:
            pass
        self.close_connection = True


MISBEHAVIOURS = {"stall": Handler.stall, "endless": Handler.endless}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    options = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if options.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.cert, options.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    for line in sys.stdin:
        command, _, argument = line.strip().partition(" ")
        if command == "answer":
            answers.put(json.loads(argument))
            print("ok", flush=True)
        elif command == "requests":
            with recorded_lock:
                print(json.dumps(recorded), flush=True)
                recorded.clear()
    server.shutdown()


if __name__ == "__main__":
    main()
