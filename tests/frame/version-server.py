#!/usr/bin/env python3
"""Serves the version document on 127.0.0.1 for the frame's window test.

version-server.py PORTFILE BODY [RELEASEFILE]

Writes the port it listens on to PORTFILE. With RELEASEFILE, each reply is held back until
that file exists: blanks (valid JSON whitespace) keep the connection alive meanwhile, so the
update check neither times out nor sees its answer before the test lets it.
"""
import http.server
import os
import sys
import time

port_file, body = sys.argv[1], sys.argv[2]
release_file = sys.argv[3] if len(sys.argv) > 3 else None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.end_headers()
        started = time.time()
        while release_file and not os.path.exists(release_file) and time.time() - started < 60:
            self.wfile.write(b" " * 64)
            self.wfile.flush()
            time.sleep(0.2)
        self.wfile.write(body.encode())

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
