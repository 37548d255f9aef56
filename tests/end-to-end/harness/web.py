"""A web server on the loopback interface."""

import http.server
import threading


def serve(session, answer):
    """`answer(path, body)` gives each response's bytes. Returns the server's address."""

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            page = answer(self.path, self.rfile.read(int(self.headers.get("Content-Length", 0))))
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.end_headers()
            self.wfile.write(page)

        do_POST = do_GET

        def log_message(self, *_):
            pass

    server = session.enter_context(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler))
    threading.Thread(target=server.serve_forever, args=[0.05], daemon=True).start()
    session.callback(server.shutdown)
    return f"http://127.0.0.1:{server.server_port}"
