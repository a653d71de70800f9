// A stand-in for the SMS gateway on loopback over TLS, run by Debian's python3 with a certificate
// of its own, and the user's key store pointed at it.
//
// It answers POST /rest/v2/send.json (one recipient, result "0000" and a message id) and POST
// /rest/v2/balance.json (the file "balance"). A request without Basic "<user>:<key>" of the files
// "user" and "key" gets 401. The file "answer" replaces every answer: its first line is the
// status or "silent" (no answer within 30 s), the rest the body. Each request is recorded as
// request-N.json: method, path, the Authorization header and the form's fields as python's email
// parser reads them (name and value as UTF-8 text).
#pragma once

#include <string>

#include "OutsideFakeService.h"

namespace smstest {

class FakeGateway : public apptest::OutsideFakeService {
public:
    FakeGateway() : OutsideFakeService("/tmp/vanto-sms-XXXXXX")
    {
        if (folder.empty())
            return;
        write("user", "college");
        write("key", "K-77aa1-SECRET");
        write("balance", R"({"result": "0000", "type": "AU", "balance": "1234.00", "credit": 100})");
        start((script() + tlsServing()).c_str(), "tls");
    }

    // The request's fields as "name=value;" in their order.
    std::string fields(int n) const { return show(n, "''.join('%s=%s;' % (p[0], p[1]) for p in r['parts'])"); }
    // The user's key store names this server for the SMS gateway.
    void useForSMS() const { useFor("SMS"); }

private:
    static std::string script()
    {
        return R"PY(
import base64, email.parser, email.policy, http.server, json, os, ssl, sys, threading, time
folder = sys.argv[1]
count = [0]
lock = threading.Lock()
def read(name, default=b''):
    try:
        with open(os.path.join(folder, name), 'rb') as f: return f.read()
    except OSError: return default
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args): pass
    def do_POST(self):
        length = int(self.headers.get('Content-Length', '0'))
        body = self.rfile.read(length) if length else b''
        kind = self.headers.get('Content-Type', '')
        parts = []
        if kind.startswith('multipart/'):
            message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                b'Content-Type: ' + kind.encode('latin-1') + b'\r\n\r\n' + body)
            parts = [[p.get_param('name', header='content-disposition'),
                      (p.get_payload(decode=True) or b'').decode('utf-8', 'replace')] for p in message.iter_parts()]
        with lock:
            count[0] += 1
            name = os.path.join(folder, 'request-%d.json' % count[0])
            with open(name + '.tmp', 'w') as f:
                json.dump({'method': self.command, 'path': self.path,
                           'auth': self.headers.get('Authorization'), 'parts': parts}, f)
            os.replace(name + '.tmp', name)
        fixed = read('answer', None)
        if fixed is not None:
            status, _, text = fixed.partition(b'\n')
            if status == b'silent':
                time.sleep(30)
                return
            return self.reply(int(status), text)
        expected = 'Basic ' + base64.b64encode(read('user') + b':' + read('key')).decode()
        if self.headers.get('Authorization') != expected:
            return self.reply(401, b'{"http_code": 401, "response_code": "UNAUTHORIZED"}')
        if self.path == '/rest/v2/send.json':
            return self.reply(200, b'{"recipientcount": 1, "messages": [{"result": "0000", "messageid": "M-1"}]}')
        if self.path == '/rest/v2/balance.json': return self.reply(200, read('balance'))
        return self.reply(404, b'{}')
    def reply(self, code, body):
        self.send_response(code)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
)PY";
    }
};

}  // namespace smstest
