// A stand-in for the e-mail delivery service on loopback over TLS, run by Debian's python3 with a
// certificate of its own, and the user's key store pointed at it.
//
// It answers the service's three requests: GET /v3/domains (the file "domains" of its folder),
// POST /v3/<domain>/messages (an id and "Queued. Thank you.") and GET /v3/<domain>/stats/total
// (the file "stats"). A request without Basic "api" and the key of the file "key" gets 401. The
// file "answer" replaces every answer: its first line is the status, "silent" (no answer within
// 30 s) or "close" (the connection closed unanswered), the rest the body. Each request is recorded
// as request-N.json: method, path with its query, the Authorization header, and each part of a
// multipart body as python's email parser reads it (name, file name, content type, and the value
// as UTF-8 text).
#pragma once

#include <string>

#include "OutsideFakeService.h"

namespace emailtest {

class FakeService : public apptest::OutsideFakeService {
public:
    FakeService() : OutsideFakeService("/tmp/vanto-email-XXXXXX")
    {
        if (folder.empty())
            return;
        write("key", "k-3f9c0-secret");
        write("domains",
              R"({"total_count": 3, "items": [)"
              R"({"name": "x.example.org", "state": "disabled", "smtp_password": "pw-x"},)"
              R"({"name": "mg.example.org", "state": "active", "smtp_password": "pw-mg"},)"
              R"({"name": "b.example.org", "state": "active"}]})");
        write("stats",
              R"({"stats": [{"accepted": {"total": 12}, "delivered": {"total": 10},)"
              R"( "failed": {"temporary": {"total": 4}, "permanent": {"total": 1}}}]})");
        start((script() + tlsServing()).c_str(), "tls");
    }

    // The user's key store names this server for the e-mail service.
    void useForEmail() const { useFor("Email"); }

private:
    static std::string script()
    {
        return R"PY(
import base64, email.parser, email.policy, http.server, json, os, ssl, sys, threading, time
folder = sys.argv[1]
count = [0]
lock = threading.Lock()
def read(name, default=''):
    try:
        with open(os.path.join(folder, name), 'rb') as f: return f.read()
    except OSError: return default
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args): pass
    def record(self):
        length = int(self.headers.get('Content-Length', '0'))
        body = self.rfile.read(length) if length else b''
        parts = []
        kind = self.headers.get('Content-Type', '')
        if kind.startswith('multipart/'):
            message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                b'Content-Type: ' + kind.encode('latin-1') + b'\r\n\r\n' + body)
            for part in message.iter_parts():
                payload = part.get_payload(decode=True) or b''
                parts.append({'name': part.get_param('name', header='content-disposition'),
                              'filename': part.get_filename(), 'type': part.get_content_type(),
                              'value': payload.decode('utf-8', 'replace')})
        with lock:
            count[0] += 1
            with open(os.path.join(folder, 'request-%d.json.tmp' % count[0]), 'w') as f:
                json.dump({'method': self.command, 'path': self.path,
                           'auth': self.headers.get('Authorization'), 'parts': parts}, f)
            os.replace(os.path.join(folder, 'request-%d.json.tmp' % count[0]),
                       os.path.join(folder, 'request-%d.json' % count[0]))
    def reply(self, code, body, kind='application/json'):
        self.send_response(code)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        if code == 401: self.send_header('WWW-Authenticate', 'Basic realm="MG API"')
        self.end_headers()
        self.wfile.write(body)
    def handle_any(self):
        self.record()
        fixed = read('answer', None)
        if fixed is not None:
            status, _, body = fixed.partition(b'\n')
            if status == b'silent':
                time.sleep(30)
                return
            if status == b'close':
                self.close_connection = True
                self.connection.shutdown(2)
                return
            return self.reply(int(status), body, 'text/html' if body.startswith(b'<') else 'application/json')
        key = read('key').decode()
        if self.headers.get('Authorization') != 'Basic ' + base64.b64encode(('api:' + key).encode()).decode():
            return self.reply(401, b'Forbidden', 'text/plain')
        path = self.path.split('?')[0]
        if path == '/v3/domains': return self.reply(200, read('domains'))
        if path.endswith('/messages') and self.command == 'POST':
            return self.reply(200, b'{"id": "<20261219.1@mg.example.org>", "message": "Queued. Thank you."}')
        if path.endswith('/stats/total'): return self.reply(200, read('stats'))
        return self.reply(404, b'{"message": "not found"}')
    do_GET = do_POST = handle_any
)PY";
    }
};

}  // namespace emailtest
