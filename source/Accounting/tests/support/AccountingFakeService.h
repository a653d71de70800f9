// A stand-in for the accounting service on loopback over TLS, run by Debian's python3 with a
// certificate of its own, and the user's key store pointed at it.
//
// It answers GET /api.xro/2.0/Organisation. It rebuilds the request's signature base string and
// verifies oauth_signature with the public key of the file "public.pem" (python3-cryptography),
// and checks oauth_token and oauth_consumer_key against the file "consumer", oauth_version "1.0",
// the method "RSA-SHA1" and a timestamp within five minutes. A request that passes gets 200 and
// the file "organisation", one that does not 401 with the service's signature_invalid form. The
// file "answer" replaces every answer: its first line is the status, "silent" (no answer within
// 30 s) or "slow" (the normal answer after 2 s), the rest the body. Each request is recorded as request-N.json: method, path and the
// verdict of the check ("ok" or what failed).
#pragma once

#include <string>

#include "OutsideFakeService.h"

namespace accountingtest {

class FakeService : public apptest::OutsideFakeService {
public:
    FakeService() : OutsideFakeService("/tmp/vanto-accounting-XXXXXX")
    {
        if (folder.empty())
            return;
        write("consumer", "CK-7Q2ZL");
        write("organisation", R"({"Organisations": [{"Name": "North College"}]})");
        start((script() + tlsServing()).c_str(), "tls");
    }

    void useForAccounting() const { useFor("Accounting"); }

private:
    static std::string script()
    {
        return R"PY(
import base64, http.server, json, os, ssl, sys, threading, time, urllib.parse
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding
folder = sys.argv[1]
count = [0]
lock = threading.Lock()
def read(name, default=b''):
    try:
        with open(os.path.join(folder, name), 'rb') as f: return f.read()
    except OSError: return default
def pct(text): return urllib.parse.quote(text, safe='-._~')
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args): pass
    def verdict(self):
        auth = self.headers.get('Authorization', '')
        if not auth.startswith('OAuth '): return 'no OAuth header'
        params = {}
        for part in auth[6:].split(','):
            name, _, value = part.strip().partition('=')
            params[urllib.parse.unquote(name)] = urllib.parse.unquote(value.strip('"'))
        signature = params.pop('oauth_signature', None)
        if signature is None: return 'no signature'
        if params.get('oauth_signature_method') != 'RSA-SHA1': return 'method'
        if params.get('oauth_version') != '1.0': return 'version'
        consumer = read('consumer').decode()
        if params.get('oauth_consumer_key') != consumer or params.get('oauth_token') != consumer: return 'token'
        if abs(int(params.get('oauth_timestamp', '0')) - time.time()) > 300: return 'timestamp'
        path, _, query = self.path.partition('?')
        pairs = sorted(list(params.items()) + urllib.parse.parse_qsl(query, keep_blank_values=True))
        normal = '&'.join(pct(k) + '=' + pct(v) for k, v in pairs)
        base = 'GET&' + pct('https://127.0.0.1:%d' % self.server.server_address[1] + path) + '&' + pct(normal)
        try:
            key = serialization.load_pem_public_key(read('public.pem'))
            key.verify(base64.b64decode(signature), base.encode(), padding.PKCS1v15(), hashes.SHA1())
        except Exception as failure:
            return 'signature: %r' % failure
        return 'ok'
    def reply(self, code, body):
        self.send_response(code)
        self.send_header('Content-Type', 'text/plain')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        verdict = self.verdict()
        with lock:
            count[0] += 1
            name = os.path.join(folder, 'request-%d.json' % count[0])
            with open(name + '.tmp', 'w') as f:
                json.dump({'method': self.command, 'path': self.path, 'verdict': verdict}, f)
            os.replace(name + '.tmp', name)
        fixed = read('answer', None)
        if fixed is not None:
            status, _, body = fixed.partition(b'\n')
            if status == b'silent':
                time.sleep(30)
                return
            if status != b'slow':
                return self.reply(int(status), body)
            time.sleep(2)
        if verdict != 'ok' or self.path != '/api.xro/2.0/Organisation':
            return self.reply(401, b'oauth_problem=signature_invalid&oauth_problem_advice=Failed%20to%20validate%20signature')
        return self.reply(200, read('organisation'))
)PY";
    }
};

}  // namespace accountingtest
