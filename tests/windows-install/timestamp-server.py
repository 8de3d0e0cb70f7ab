# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A time-stamping server of RFC 3161 over HTTP on 127.0.0.1, for the signing test: each request
is answered by openssl ts -reply with the given configuration. Writes its port to PORT_FILE once
it listens.

    timestamp-server.py OPENSSL_CONFIG PORT_FILE
"""
import http.server
import subprocess
import sys
import tempfile


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.NamedTemporaryFile() as request, tempfile.NamedTemporaryFile() as reply:
            request.write(query)
            request.flush()
            answered = subprocess.run(
                ["openssl", "ts", "-reply", "-config", sys.argv[1], "-queryfile", request.name,
                 "-out", reply.name], capture_output=True, check=False)
            body = reply.read()
        if answered.returncode != 0 or not body:
            sys.stderr.write(answered.stderr.decode(errors="replace"))
            self.send_error(500)
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    with open(sys.argv[2], "w", encoding="ascii") as port:
        port.write("%d\n" % server.server_address[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
