// A stand-in for the outside services of the e-learning import on loopback over TLS (one python3
// server for the hosting gateway, the Moodle site, the storage and the conversion service, which
// the key store names for each): the gateway's root page and sign-in; the site's login page and
// login, which sets the session cookie "MoodleSession" (the file "login" of the folder changes the
// answer: "form" the login form again with a cookie, "nocookie" a welcome without one, a number a
// status of that number); every later site request without the cookie gets 403; the export page
// (the file "export-page") and its export (the file "engagement"), the activity report (the file "activity") and the
// stored files; the storage below the bucket of the file "bucket" (signatures checked with the
// files "keyid" and "secret", objects kept in "objects.json", or only in memory where the file
// "unlisted" exists, as a long run has them) and the conversion service
// "/Web2Pdf", which fetches the page it is given from the storage ("converted.txt") and answers a
// small PDF (the file "convert" a status).
//
// Each request is recorded as request-N.json: method, path, the Cookie header, the content type,
// the body as Latin-1 text and, of a multipart body, its fields' names and values in order.
#pragma once

#include <string>

#include "Import/ImportPellamSettings.h"
#include "OutsideFakeService.h"
#include "http/httpConnection.h"

namespace pellamtest {

class FakeService : public apptest::OutsideFakeService {
public:
    FakeService() : OutsideFakeService("/tmp/vanto-pellam-fake-XXXXXX")
    {
        if (folder.empty())
            return;
        write("export-page",
              "<html><body><form><input name=\"sesskey\" type=\"hidden\" value=\"k3y\"></form></body></html>");
        start((script() + tlsServing()).c_str(), "tls");
    }

    // The key store names this server for the four services.
    void useForAll() const
    {
        for (const char* service : {"Pellam Hosting", "Pellam Site", "Pellam Storage", "Pellam Convert"})
            useFor(service);
    }

    // Every service reaches this server with no cookie of an earlier test; the settings name its
    // host for the four and the site's user "importer" with its password.
    ImportPellamSettings useWithSiteUser(const char* sitePassword) const
    {
        useForAll();
        http::Connection::clearCookies();
        ImportPellamSettings settings;
        for (const char* host : {"hostingHost", "siteHost", "storageHost", "convertHost"})
            settings.setText(host, "pellam.example.org");
        settings.setText("siteUser", "importer");
        settings.setSecret(ImportPellamSettings::SitePassword, sitePassword);
        return settings;
    }

    // The storage and converter of this server, their keys in the settings and in the fake alike.
    void useStorage(ImportPellamSettings& settings) const
    {
        const char* const secret = "c2VjcmV0LWtleS1vZi10aGUtc3RvcmFnZS0wMDAw";
        write("bucket", "files.example.org");
        write("keyid", "AKIAEXAMPLE123456789");
        write("secret", secret);
        write("apikey", "123456789");
        settings.setText("storageBucket", "files.example.org");
        settings.setText("storageKeyId", "AKIAEXAMPLE123456789");
        settings.setSecret(ImportPellamSettings::StorageSecretKey, secret);
        settings.setSecret(ImportPellamSettings::ConvertApiKey, "123456789");
    }

private:
    static std::string script()
    {
        return R"PY(
import base64, email.parser, email.policy, hashlib, hmac, http.server, json, os, ssl, sys, threading
folder = sys.argv[1]
count = [0]
objects = {}
lock = threading.Lock()
LOGIN_FORM = b'<html><form><input type="text" name="username"><input type="password" name="password"></form></html>'
def read(name, default=None):
    try:
        with open(os.path.join(folder, name), 'rb') as f: return f.read()
    except OSError: return default
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    # A reply's headers and body leave at once, as a real server sends them, not after the
    # client's delayed acknowledgement of the headers.
    disable_nagle_algorithm = True
    def log_message(self, *args): pass
    def record(self):
        length = int(self.headers.get('Content-Length', '0'))
        body = self.rfile.read(length) if length else b''
        fields = []
        self.fields = fields
        kind = self.headers.get('Content-Type', '')
        if kind.startswith('multipart/'):
            message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                b'Content-Type: ' + kind.encode('latin-1') + b'\r\n\r\n' + body)
            for part in message.iter_parts():
                payload = part.get_payload(decode=True) or b''
                fields.append([part.get_param('name', header='content-disposition'), payload.decode('latin-1')])
        with lock:
            count[0] += 1
            name = os.path.join(folder, 'request-%d.json' % count[0])
            with open(name + '.tmp', 'w') as f:
                json.dump({'method': self.command, 'path': self.path, 'cookie': self.headers.get('Cookie'),
                           'type': kind, 'body': body.decode('latin-1'), 'fields': fields}, f)
            os.replace(name + '.tmp', name)
        return body
    def reply(self, code, body, cookie=None):
        self.send_response(code)
        self.send_header('Content-Type', 'text/html')
        self.send_header('Content-Length', str(len(body)))
        if cookie: self.send_header('Set-Cookie', cookie)
        self.end_headers()
        self.wfile.write(body)
    def storage(self, body):
        # The storage: objects by path, each request signed with the secret key of the file
        # "secret" (the string to sign: verb, empty MD5, type, date, x-amz-acl, resource).
        acl = self.headers.get('x-amz-acl')
        text = '%s\n\n%s\n%s\n' % (self.command, self.headers.get('Content-Type', ''), self.headers.get('Date', ''))
        if acl: text += 'x-amz-acl:%s\n' % acl
        text += self.path
        key = (read('secret') or b'').decode()
        signature = base64.b64encode(hmac.new(key.encode(), text.encode('latin-1'), hashlib.sha1).digest()).decode()
        if self.headers.get('Authorization') != 'AWS ' + (read('keyid') or b'').decode() + ':' + signature:
            return self.reply(403, b'<Error>SignatureDoesNotMatch</Error>')
        with lock:
            if self.command == 'PUT':
                objects[self.path] = {'type': self.headers.get('Content-Type'), 'acl': acl, 'body': body.decode('latin-1')}
            elif self.command == 'DELETE':
                objects.pop(self.path, None)
            if read('unlisted') is None:
                with open(os.path.join(folder, 'objects.json.tmp'), 'w') as f: json.dump(objects, f)
                os.replace(os.path.join(folder, 'objects.json.tmp'), os.path.join(folder, 'objects.json'))
        return self.reply(204 if self.command == 'DELETE' else 200, b'')
    def handle_any(self):
        body = self.record()
        path = self.path
        bucket = (read('bucket') or b'').decode()
        if bucket and path.startswith('/' + bucket + '/'): return self.storage(body)
        if path == '/Web2Pdf':
            fields = dict(self.fields)
            page = fields.get('CUrl', '')
            stored = objects.get(page[len('http:/'):]) if page.startswith('http:/') else None
            with lock:
                with open(os.path.join(folder, 'converted.txt'), 'w') as f: f.write(stored['body'] if stored else '')
            how = (read('convert') or b'').decode()
            if how.isdigit(): return self.reply(int(how), b'<html>down</html>')
            if stored is None or fields.get('ApiKey') != (read('apikey') or b'').decode():
                return self.reply(400, b'<html>no page</html>')
            return self.reply(200, b'%PDF-1.4 title page')
        if path == '/' and self.command == 'GET': return self.reply(200, b'<html>gateway</html>')
        if path == '/?target=&auth_id=&ap_name=': return self.reply(200, b'<html>signed in to the gateway</html>')
        if path == '/pellam34/login/index.php':
            if self.command == 'GET': return self.reply(200, LOGIN_FORM)
            how = (read('login') or b'').decode()
            if how == 'form': return self.reply(200, LOGIN_FORM, 'MoodleSession=refused; Path=/; Secure')
            if how == 'nocookie': return self.reply(200, b'<html>welcome</html>')
            if how.isdigit(): return self.reply(int(how), b'<html>down</html>')
            return self.reply(200, b'<html>welcome</html>', 'MoodleSession=s3ss10n; Path=/; Secure; HttpOnly')
        if 'MoodleSession=s3ss10n' not in (self.headers.get('Cookie') or ''):
            return self.reply(403, b'<html>no session</html>')
        if path == '/pellam34/mod/data/export.php?d=126':
            if self.command == 'GET': return self.reply(200, read('export-page', b''))
            return self.reply(200, read('engagement', b'ENGAGEMENT-ODS'))
        if path.startswith('/pellam34/report/log/index.php'): return self.reply(200, read('activity', b'ACTIVITY-ODS'))
        if path.startswith('/pellam34/pluginfile.php/'): return self.reply(200, ('content of ' + path).encode('latin-1'))
        return self.reply(404, b'<html>not found</html>')
    do_GET = do_POST = do_PUT = do_DELETE = handle_any
)PY";
    }
};

}  // namespace pellamtest
