#pragma once

// A small HTTP(S) server on loopback, run by Debian's python3, that records each request it gets
// (request line, header lines as received, blank line, body) in a file of its folder and answers
// by path: /ok, /nolength, /missing (404), /auth (Basic user:secret), /slow (answers after 5 s),
// /silent (after 40 s), /multipart (a multipart/mixed answer of two parts), /echo/... (the path as
// the body), /cookie (sets the cookie "kept=1"), and requests for absolute URLs (as a proxy, Basic proxy:pass). Connections stay open
// between requests; these paths end theirs: /closing answers "Connection: close" and yet keeps the
// connection open, /hangup closes it after the answer without a word, /drop-next closes it on the
// next request with no byte of an answer and /cut-next on the next request after the first bytes
// of the status line. Over TLS it also records the protocol version of each request; it counts
// the connections it accepted (over TLS: the handshakes).
//
// It also stands in for the hosted sign-in service: a POST to /api/<name> answers the JSON body of
// the file "reply-api-<name>" of its folder (404 without one), and /api/certificate, when the
// folder holds "ca.pem" and "ca-key.pem", issues a certificate for the posted request that lasts
// the days of the file "certificate-days".

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FolderTestSupport.h"
#include "OutsideTool.h"
#include "ProtectTestSupport.h"
#include "http/httpClient.h"
#include "platform/KeyStore.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "system/comRegistry.h"

namespace testing_support {

// The process's HTTP client (agent "VantoTest") over a private key store and data folder, so
// stored proxy credentials stay inside the test.
class HttpClientSetting {
public:
    HttpClientSetting()
    {
        client.open("VantoTest");
        if (platform::Result<std::string> made = platform::system::mkdtemp("/tmp/vanto-httpkeys-XXXXXX"))
            keys = *made;
        platform::KeyStore::setPath(com::Registry::Root::CurrentUser, keys + "/CurrentUser.keys");
    }
    ~HttpClientSetting()
    {
        platform::KeyStore::setPath(com::Registry::Root::CurrentUser, "");
        if (!keys.empty())
            removeTree(keys);
    }

    PrivateDataHome dataHome;
    std::string keys;
    http::Client client;
};

// A python3 script serving on loopback from a folder of its own (removed with it); the script
// gets the folder as its first argument and names its port in the file "port" once it listens.
class LoopbackScript {
public:
    LoopbackScript(const LoopbackScript&) = delete;
    LoopbackScript& operator=(const LoopbackScript&) = delete;
    ~LoopbackScript()
    {
        if (_pid > 0)
            platform::endProcess(_pid);
        if (!folder.empty())
            removeTree(folder);
    }

    // How many connections the script accepted, as it counts them in the file "connections" of its
    // folder (over TLS: the handshakes).
    int connectionCount() const
    {
        int n = 0;
        std::ifstream(folder + "/connections") >> n;
        return n;
    }

    std::string folder;
    int port = 0;

protected:
    explicit LoopbackScript(const char* folderPattern)
    {
        if (platform::Result<std::string> made = platform::system::mkdtemp(folderPattern))
            folder = *made;
    }
    void start(const char* script, const std::string& mode)
    {
        if (folder.empty())
            return;
        std::ofstream(folder + "/script.py") << script;
        _pid = platform::startProcess("/usr/bin/python3", {folder + "/script.py", folder, mode}, "");
        for (int waited = 0; waited < 200 && port == 0; ++waited) {
            std::ifstream(folder + "/port") >> port;
            if (port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // The folder's key.pem and cert.pem: a key and a certificate for the subject and the
    // subjectAltName, signed by itself. A 2048-bit key costs openssl a third of a second, and the
    // fakes of a test program's cases asked for hundreds: each subject's pair is made once a
    // process, in a folder that goes at its exit, and copied.
    void writeCertificate(const std::string& subject, const std::string& subjectAltName)
    {
        if (folder.empty())
            return;
        static struct Made {
            std::map<std::string, std::string> folders;
            ~Made()
            {
                for (const auto& [name, made] : folders)
                    removeTree(made);
            }
        } made;
        std::string& pair = made.folders[subject + "\n" + subjectAltName];
        if (pair.empty()) {
            platform::Result<std::string> madeFolder = platform::system::mkdtemp("/tmp/vanto-certificate-XXXXXX");
            if (!madeFolder)
                return;
            pair = *madeFolder;
            runTool({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", subject,
                     "-addext", "subjectAltName=" + subjectAltName, "-keyout", pair + "/key.pem", "-out",
                     pair + "/cert.pem"});
        }
        for (const char* file : {"/key.pem", "/cert.pem"})
            writeFile(folder + file, readFile(pair + file));
    }

private:
    pid_t _pid = 0;
};

class HttpTestServer : public LoopbackScript {
public:
    // The certificate names the server by subjectAltName; a test that wants a name mismatch
    // gives another.
    explicit HttpTestServer(bool tls, const std::string& subjectAltName = "DNS:localhost,IP:127.0.0.1")
        : LoopbackScript("/tmp/vanto-http-XXXXXX")
    {
        if (tls)
            writeCertificate("/CN=localhost", subjectAltName);
        start(script(), tls ? "tls" : "plain");
    }

    std::string certificate() const { return folder + "/cert.pem"; }

    // The n-th request the server received (from 1), "" when there is none.
    std::string request(int n) const { return testing_support::readFile(folder + "/request-" + std::to_string(n)); }
    // The TLS protocol version ("TLSv1.3") of the n-th request.
    std::string tlsVersion(int n) const { return testing_support::readFile(folder + "/tls-" + std::to_string(n)); }
    int requestCount() const
    {
        int n = 0;
        while (!request(n + 1).empty())
            ++n;
        return n;
    }

private:
    static const char* script()
    {
        return R"PY(
import base64, http.server, json, os, ssl, subprocess, sys, threading, time
folder, mode = sys.argv[1], sys.argv[2]
count = [0]
connections = [0]
lock = threading.Lock()
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    next = None
    def log_message(self, *args): pass
    def setup(self):
        super().setup()
        with lock:
            connections[0] += 1
            with open(os.path.join(folder, 'connections.tmp'), 'w') as f:
                f.write(str(connections[0]))
            os.replace(os.path.join(folder, 'connections.tmp'), os.path.join(folder, 'connections'))
    def record(self):
        length = int(self.headers.get('Content-Length', '0'))
        body = self.rfile.read(length) if length else b''
        text = self.requestline + '\r\n' + ''.join('%s: %s\r\n' % (k, v) for k, v in self.headers.items()) + '\r\n'
        with lock:
            count[0] += 1
            if mode == 'tls':
                with open(os.path.join(folder, 'tls-%d' % count[0]), 'w') as f:
                    f.write(self.connection.version())
            with open(os.path.join(folder, 'request-%d' % count[0]), 'wb') as f:
                f.write(text.encode('latin-1') + body)
    def answer(self, code, body, headers=(), length=True, reason=None):
        self.send_response(code, reason)
        for k, v in headers: self.send_header(k, v)
        if length: self.send_header('Content-Length', str(len(body)))
        else: self.send_header('Connection', 'close')
        self.end_headers()
        if self.command != 'HEAD': self.wfile.write(body)
        if not length: self.close_connection = True
    def service(self, p):
        if p == '/api/certificate' and os.path.exists(os.path.join(folder, 'ca.pem')):
            with lock:
                n = count[0]
            with open(os.path.join(folder, 'request-%d' % n), 'rb') as f:
                posted = f.read().split(b'\r\n\r\n', 1)[1]
            der = os.path.join(folder, 'csr-%d.der' % n)
            with open(der, 'wb') as f:
                f.write(base64.b64decode(json.loads(posted)['request']))
            with open(os.path.join(folder, 'certificate-days')) as f:
                days = f.read().strip()
            issued = subprocess.run(['openssl', 'x509', '-req', '-inform', 'DER', '-in', der, '-CA',
                                     os.path.join(folder, 'ca.pem'), '-CAkey', os.path.join(folder, 'ca-key.pem'),
                                     '-days', days, '-outform', 'DER'], capture_output=True).stdout
            body = json.dumps({'certificate': base64.b64encode(issued).decode()}).encode()
            return self.answer(200, body, [('Content-Type', 'application/json')])
        name = os.path.join(folder, 'reply' + p.replace('/', '-'))
        if not os.path.exists(name): return self.answer(404, b'no reply')
        with open(name, 'rb') as f:
            return self.answer(200, f.read(), [('Content-Type', 'application/json')])
    def handle_any(self):
        self.record()
        how, self.next = self.next, None
        if how is not None:
            if how == 'cut':
                self.wfile.write(b'HTTP/1.1 20')
                self.wfile.flush()
            self.close_connection = True
            return
        p = self.path
        if p.startswith('http://'):
            if self.headers.get('Proxy-Authorization') != 'Basic ' + base64.b64encode(b'proxy:pass').decode():
                return self.answer(407, b'', [('Proxy-Authenticate', 'Basic realm="proxy"')])
            return self.answer(200, b'via proxy')
        p = p.split('?')[0]
        if p == '/auth':
            if self.headers.get('Authorization') != 'Basic ' + base64.b64encode(b'user:secret').decode():
                return self.answer(401, b'no', [('WWW-Authenticate', 'Basic realm="test"')])
            return self.answer(200, b'welcome')
        if p == '/missing': return self.answer(404, b'gone')
        if p.startswith('/api/'): return self.service(p)
        if p == '/multipart':
            body = (b'--XyZ\r\nContent-Type: text/plain\r\n\r\nfirst part\r\n'
                    b'--XyZ\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n'
                    + base64.encodebytes(bytes(range(256))).replace(b'\n', b'\r\n') + b'--XyZ--\r\n')
            return self.answer(200, body, [('Content-Type', 'multipart/mixed; boundary="XyZ"')])
        if p == '/nolength': return self.answer(200, b'x' * 5000, length=False)
        if p.startswith('/echo/'): return self.answer(200, p.encode('latin-1'))
        if p == '/cookie': return self.answer(200, b'cookie', [('Set-Cookie', 'kept=1; Path=/')])
        if p == '/closing':
            self.answer(200, b'closing', [('Connection', 'close')])
            self.close_connection = False
            return
        if p == '/hangup':
            self.answer(200, b'bye')
            self.close_connection = True
            return
        if p in ('/drop-next', '/cut-next'):
            self.next = p[1:-5]
            return self.answer(200, b'hello')
        if p == '/slow':
            time.sleep(5)
            return self.answer(200, b'late')
        if p == '/silent':
            time.sleep(40)
            return self.answer(200, b'too late')
        return self.answer(200, b'hello')
    do_GET = do_HEAD = do_POST = do_PUT = handle_any
class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, address): pass  # a client that gave up is no news
server = Server(('127.0.0.1', 0), Handler)
server.daemon_threads = True
if mode == 'tls':
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem'))
    server.socket = context.wrap_socket(server.socket, server_side=True)
with open(os.path.join(folder, 'port.tmp'), 'w') as f:
    f.write(str(server.server_address[1]))
os.replace(os.path.join(folder, 'port.tmp'), os.path.join(folder, 'port'))
server.serve_forever()
)PY";
    }
};

// A server on loopback, run by Debian's python3, that answers each request it reads (header lines
// and a body of the stated length) with the bytes of the next answer the test gave, as they stand,
// and closes the connection after it unless the answer was given to be kept open.
class RawAnswerServer : public LoopbackScript {
public:
    struct Answer {
        std::string bytes;
        bool keepOpen = false;
    };

    RawAnswerServer(const std::vector<Answer>& answers, bool tls) : LoopbackScript("/tmp/vanto-answers-XXXXXX")
    {
        if (folder.empty())
            return;
        for (size_t i = 0; i < answers.size(); ++i) {
            writeFile(folder + "/answer-" + std::to_string(i + 1), answers[i].bytes);
            if (answers[i].keepOpen)
                writeFile(folder + "/keep-" + std::to_string(i + 1), "");
        }
        if (tls)
            writeCertificate("/CN=localhost", "DNS:localhost,IP:127.0.0.1");
        start(script(), tls ? "tls" : "plain");
    }

    std::string certificate() const { return folder + "/cert.pem"; }

private:
    static const char* script()
    {
        return R"PY(
import os, socket, ssl, sys
folder, mode = sys.argv[1], sys.argv[2]
listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(4)
context = None
if mode == 'tls':
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem'))
with open(os.path.join(folder, 'port.tmp'), 'w') as f:
    f.write(str(listener.getsockname()[1]))
os.replace(os.path.join(folder, 'port.tmp'), os.path.join(folder, 'port'))
answered = 0
connections = 0
def request(reader):
    length = 0
    while True:
        line = reader.readline()
        if not line: return False
        if line in (b'\r\n', b'\n'): break
        if line.lower().startswith(b'content-length:'): length = int(line.split(b':', 1)[1])
    reader.read(length)
    return True
while True:
    client, _ = listener.accept()
    connections += 1
    with open(os.path.join(folder, 'connections'), 'w') as f:
        f.write(str(connections))
    try:
        if context: client = context.wrap_socket(client, server_side=True)
        with client.makefile('rb') as reader:
            while request(reader):
                answered += 1
                name = os.path.join(folder, 'answer-%d' % answered)
                if not os.path.exists(name): break
                with open(name, 'rb') as f:
                    client.sendall(f.read())
                if not os.path.exists(os.path.join(folder, 'keep-%d' % answered)): break
    except (OSError, ssl.SSLError):
        pass
    client.close()
)PY";
    }
};

// A proxy on loopback, run by Debian's python3, that opens CONNECT tunnels for the user "proxy"
// with the password "pass", asking for them with a Basic or a Digest (MD5, qop auth) challenge;
// it records each CONNECT it gets (request line and header lines) in a file of its folder.
class TunnelProxy : public LoopbackScript {
public:
    enum Scheme { Basic, Digest };

    explicit TunnelProxy(Scheme scheme) : LoopbackScript("/tmp/vanto-proxy-XXXXXX")
    {
        start(script(), scheme == Basic ? "basic" : "digest");
    }

    // The n-th CONNECT request (from 1), "" when there is none.
    std::string request(int n) const { return testing_support::readFile(folder + "/connect-" + std::to_string(n)); }
    // How many tunnels the proxy opened.
    int tunnels() const
    {
        std::ifstream in(folder + "/tunnels");
        std::string marks;
        in >> marks;
        return int(marks.size());
    }

private:
    static const char* script()
    {
        return R"PY(
import base64, hashlib, os, re, select, socket, sys, threading
folder, scheme = sys.argv[1], sys.argv[2]
count = [0]
lock = threading.Lock()
nonce = 'b5f2c0ffee'
def md5(text): return hashlib.md5(text.encode('latin-1')).hexdigest()
def allowed(line):
    if scheme == 'basic':
        return line == 'Basic ' + base64.b64encode(b'proxy:pass').decode()
    if not line.startswith('Digest '): return False
    f = dict((k, a or b) for k, a, b in re.findall(r'(\w+)=(?:"([^"]*)"|([^\s,]*))', line[7:]))
    if f.get('username') != 'proxy' or f.get('nonce') != nonce or f.get('qop') != 'auth': return False
    ha1 = md5('proxy:proxy:pass')
    ha2 = md5('CONNECT:' + f.get('uri', ''))
    return f.get('response') == md5(':'.join([ha1, nonce, f.get('nc', ''), f.get('cnonce', ''), 'auth', ha2]))
def relay(a, b):
    try:
        while True:
            ready, _, _ = select.select([a, b], [], [], 30)
            if not ready: return
            for s in ready:
                data = s.recv(65536)
                if not data: return
                (b if s is a else a).sendall(data)
    finally:
        a.close(); b.close()
def serve(client):
    try:
        reader = client.makefile('rb')
        while True:
            lines = []
            while True:
                line = reader.readline()
                if not line: return
                line = line.decode('latin-1').rstrip('\r\n')
                if not line: break
                lines.append(line)
            with lock:
                count[0] += 1
                with open(os.path.join(folder, 'connect-%d' % count[0]), 'w') as f:
                    f.write('\r\n'.join(lines) + '\r\n')
            method, target = lines[0].split(' ')[:2]
            auth = ''
            for line in lines[1:]:
                if line.lower().startswith('proxy-authorization:'): auth = line.split(':', 1)[1].strip()
            if method != 'CONNECT':
                client.sendall(b'HTTP/1.1 405 Only tunnels\r\nContent-Length: 0\r\n\r\n')
                continue
            if not allowed(auth):
                challenge = ('Basic realm="proxy"' if scheme == 'basic' else
                             'Digest realm="proxy", qop="auth", nonce="%s", algorithm=MD5' % nonce)
                body = b'proxy login needed'
                client.sendall(('HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: %s\r\n'
                                'Content-Length: %d\r\n\r\n' % (challenge, len(body))).encode() + body)
                continue
            host, port = target.rsplit(':', 1)
            upstream = socket.create_connection((host, int(port)))
            with lock:
                with open(os.path.join(folder, 'tunnels'), 'a') as f: f.write('x')
            client.sendall(b'HTTP/1.1 200 Connection established\r\n\r\n')
            relay(client, upstream)
            return
    except OSError:
        pass
    finally:
        client.close()
listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(16)
with open(os.path.join(folder, 'port.tmp'), 'w') as f:
    f.write(str(listener.getsockname()[1]))
os.replace(os.path.join(folder, 'port.tmp'), os.path.join(folder, 'port'))
while True:
    client, _ = listener.accept()
    threading.Thread(target=serve, args=(client,), daemon=True).start()
)PY";
    }
};

}  // namespace testing_support
