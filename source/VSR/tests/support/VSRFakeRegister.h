// A stand-in for the Victorian Student Register's two web services on loopback over TLS, run by
// Debian's python3 with a certificate of its own, and the user's key store pointed at it.
//
// The report service (POST /VSRWebService/ReportService.asmx, SOAP 1.1) answers the number of the
// file "vsn-<providerStudentId>", else of the file "vsn" ("none": no report for the student,
// "fault": a SOAP fault); the training file service (POST
// /VETVSRWebService/TrainingFileService.svc, SOAP 1.2 as MTOM) answers UploadTrainingFile and
// UpdateProviderContactDetails with "true", relating its answer to the request's MessageID. A
// request without Basic of the file "login" (user:password) gets 401. The file "variant" names
// another answer (see the script). Each request is recorded as request-N.json: method, path, the
// headers in order, the body as bytes (latin-1), and for a multipart body each part's headers and
// content, as python's email parser reads them.
#pragma once

#include <string>

#include "EnvironmentScope.h"
#include "HttpTestServer.h"
#include "OutsideFakeService.h"
#include "core/comObject.h"
#include "system/comRegistry.h"

namespace vsrtest {

// Spliced into the Python text between single quotes, so it must hold no quote or backslash. The
// script uses it both ways: as the xmlns of its report answer and to find providerStudentId in the
// request. A client set to another namespace gets no answer at all, because the lookup yields None
// and the handler raises before it replies.
const char* const ReportNamespace = "http://fake.register.invalid/report/";

class FakeRegister : public apptest::OutsideFakeService {
public:
    FakeRegister() : OutsideFakeService("/tmp/vanto-vsr-XXXXXX")
    {
        // Without a folder no file is written and no server is started; the constructor simply
        // returns.
        if (folder.empty())
            return;
        // The files are written before start, so the first request already finds them. The script
        // encodes this text exactly as read, without trimming: "a:b" demands the header "Basic
        // YTpi", while a trailing newline would demand "Basic YTpiCg==" and turn every proper
        // login away.
        write("login", "reg-user:Pa55-w0rd");
        // The number for students without a file of their own. "none" works here as well as in a
        // student's file, but "fault" is looked for only in the student's file.
        write("vsn", "123456789");
        // script() defines Handler but starts no server; the text appended after it has to do
        // that. The raw string ends with a newline, so the appended Python starts on a line of its
        // own. The temporary string behind c_str() lives until start returns.
        start((script() + tlsServing()).c_str(), "tls");
    }
    void useForRegister() const { useFor("VSR"); }
    // Stays in force until written again, and applies only after the login is accepted. Names are
    // case-sensitive: "True" changes the training service's answer, "true" does not. A name the
    // service asked does not know gives the normal answer. For reports, "fault" wins over any
    // student's number.
    void variant(const std::string& name) const { write("variant", name); }
    // The number answered for one student ("none" or "fault" as above).
    void number(const std::string& student, const std::string& vsn) const { write("vsn-" + student, vsn); }

private:
    // do_POST reads Content-Length bytes, records them, checks the login and then chooses by path.
    // The connection is HTTP/1.1 and may stay open, so reply counts the encoded bytes, not the
    // characters, for its Content-Length. The training service reads the envelope from the first
    // MIME part, so that request must be multipart. An Action ending in UploadTrainingFile gets
    // FileReceivedInfo, any other ProviderReceivedInfo, and "Response" is appended to the action
    // unless a fault is sent.
    static std::string script()
    {
        // The PY delimiter lets the Python contain quotes and brackets, and leaves \r\n for Python
        // to interpret. Indentation matters to Python, so top-level lines must stay at column
        // zero. The std::string wrapper is needed because two character pointers cannot be joined
        // with +.
        return std::string(R"PY(
import base64, email.parser, email.policy, http.server, json, os, ssl, sys, threading
import xml.etree.ElementTree as ET
folder = sys.argv[1]
NS = ')PY") +
            ReportNamespace + R"PY('
count = [0]
lock = threading.Lock()
def read(name, default=''):
    try:
        with open(os.path.join(folder, name), 'r') as f: return f.read()
    except OSError: return default
SOAP11 = 'http://schemas.xmlsoap.org/soap/envelope/'
def report_answer(variant, student):
    vsn = read('vsn-' + student, read('vsn'))
    if variant == 'empty' or vsn == 'none':
        items = ''
    else:
        if variant == 'other': student = 'X999'
        items = '<StudentVSNReport><ProviderStudentID>%s</ProviderStudentID><VSN>%s</VSN></StudentVSNReport>' % (student, vsn)
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s"><soap:Body>'
            '<StudentVSNReportResponse xmlns="%s"><StudentVSNReportResult><StudentVSNReportCollection>%s'
            '</StudentVSNReportCollection></StudentVSNReportResult></StudentVSNReportResponse>'
            '</soap:Body></soap:Envelope>' % (SOAP11, NS, items))
def soap11_fault(with_string):
    text = '<faultstring>Student not known</faultstring>' if with_string else ''
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s"><soap:Body><soap:Fault>'
            '<faultcode>soap:Client</faultcode>%s</soap:Fault></soap:Body></soap:Envelope>' % (SOAP11, text))
FAULT = 'http://www.w3.org/2005/08/addressing/soap/fault'
def soap12_envelope(action, relates, body):
    return ('<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope" xmlns:a="http://www.w3.org/2005/08/addressing">'
            '<s:Header><a:Action s:mustUnderstand="1">%s</a:Action><a:RelatesTo>%s</a:RelatesTo></s:Header>'
            '<s:Body>%s</s:Body></s:Envelope>' % (action, relates, body))
def mtom(envelope, variant):
    media = 'Multipart/Related' if variant == 'media-case' else 'multipart/related'
    kind = 'Application/xop+xml' if variant == 'type-case' else 'application/xop+xml'
    start = '<other@fake>' if variant == 'nostart' else '<root@fake>'
    kind_header = ('%s; type="%s"; start="%s"; boundary="uuid:fake-boundary"; start-info="application/soap+xml"'
                   % (media, kind, start))
    body = ('--uuid:fake-boundary\r\nContent-ID: <root@fake>\r\nContent-Transfer-Encoding: 8bit\r\n'
            'Content-Type: application/xop+xml; charset=utf-8; type="application/soap+xml"\r\n\r\n'
            + envelope + '\r\n--uuid:fake-boundary--\r\n')
    return kind_header, body.encode('utf-8')
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args): pass
    def record(self, body):
        parts = []
        kind = self.headers.get('Content-Type', '')
        if kind.lower().startswith('multipart/'):
            message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
                b'Content-Type: ' + kind.encode('latin-1') + b'\r\n\r\n' + body)
            for part in message.iter_parts():
                payload = part.get_payload(decode=True) or b''
                parts.append({'headers': [[k, v] for k, v in part.items()], 'content': payload.decode('utf-8')})
        with lock:
            count[0] += 1
            name = os.path.join(folder, 'request-%d.json' % count[0])
            with open(name + '.tmp', 'w') as f:
                json.dump({'method': self.command, 'path': self.path, 'headers': [[k, v] for k, v in self.headers.items()],
                           'body': body.decode('latin-1'), 'parts': parts}, f)
            os.replace(name + '.tmp', name)
        return parts
    def reply(self, code, body, kind='text/xml; charset=utf-8'):
        if isinstance(body, str): body = body.encode('utf-8')
        self.send_response(code)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        if code == 401: self.send_header('WWW-Authenticate', 'Basic realm="VSR"')
        self.end_headers()
        self.wfile.write(body)
    def do_POST(self):
        length = int(self.headers.get('Content-Length', '0'))
        body = self.rfile.read(length) if length else b''
        parts = self.record(body)
        if self.headers.get('Authorization') != 'Basic ' + base64.b64encode(read('login').encode()).decode():
            return self.reply(401, 'Unauthorized', 'text/plain')
        variant = read('variant').strip()
        if self.path == '/VSRWebService/ReportService.asmx':
            if variant == 'notxml': return self.reply(200, '<html>Service unavailable', 'text/html')
            if variant == 'fault': return self.reply(500, soap11_fault(True))
            if variant == 'fault-nostring': return self.reply(500, soap11_fault(False))
            if variant == 'big': return self.reply(200, '<a>' + 'x' * (20 * 1024 * 1024) + '</a>')
            if variant == 'doctype':
                return self.reply(200, '<?xml version="1.0"?><!DOCTYPE soap:Envelope [<!ENTITY secret SYSTEM '
                                  '"file:///etc/passwd">]>' + report_answer('', '&secret;'))
            student = ET.fromstring(body).find('.//{%s}providerStudentId' % NS).text
            if read('vsn-' + student) == 'fault': return self.reply(500, soap11_fault(True))
            return self.reply(200, report_answer(variant, student), 'application/octet-stream')
        if self.path == '/VETVSRWebService/TrainingFileService.svc':
            if variant == 'plain': return self.reply(200, '<x/>')
            root = ET.fromstring(parts[0]['content'])
            A = '{http://www.w3.org/2005/08/addressing}'
            action = root.find('.//' + A + 'Action').text
            relates = root.find('.//' + A + 'MessageID').text
            if variant == 'relates': relates = 'urn:uuid:00000000-0000-0000-0000-000000000000'
            answer = 'True' if variant == 'True' else 'true'
            if action.endswith('UploadTrainingFile'):
                result = ('<FileReceivedInfo xmlns="DEECD.VSRVET.TrainingFile"><UploadSucceeded>%s</UploadSucceeded>'
                          '</FileReceivedInfo>' % answer)
            else:
                result = ('<ProviderReceivedInfo xmlns="DEECD.VSRVET.TrainingFile"><Response>%s</Response>'
                          '</ProviderReceivedInfo>' % answer)
            code = 200
            if variant == 'fault':
                action, code = FAULT, 500
                result = ('<s:Fault><s:Code><s:Value>s:Receiver</s:Value></s:Code><s:Reason>'
                          '<s:Text xml:lang="en-AU">The file is not valid</s:Text></s:Reason></s:Fault>')
            elif variant == 'fault-noreason':
                action, code = FAULT, 500
                result = '<s:Fault><s:Code><s:Value>s:Receiver</s:Value></s:Code></s:Fault>'
            else:
                action = action + 'Response'
            kind, data = mtom(soap12_envelope(action, relates, result), variant)
            return self.reply(code, data, kind)
        return self.reply(404, 'not found', 'text/plain')
)PY";
    }
};

// A loopback proxy that wants a Basic login, HTTPS pointed at it for the test's process, and no
// proxy login kept from an earlier test.
struct LoginProxy {
    LoginProxy()
    {
        {
            // The pool must exist before the registry object and strings are made, as nothing here
            // deletes them by hand. The block ends it before the environment is changed.
            com::AutoreleaseScope pool;
            com::Registry* keys = com::Registry::create();
            // A login left here could be used without the test supplying one. If the key does not
            // open there is nothing to remove. The value is not put back afterwards.
            if (keys->openCurrentUser(com::String("Software\\Tessaveron\\Proxy")))
                keys->removeValue(com::String("Proxy"));
        }
        const std::string address = "http://127.0.0.1:" + std::to_string(proxy.port);
        environment.set("https_proxy", address).set("HTTPS_PROXY", address).unset("no_proxy").unset("NO_PROXY");
    }

    // Declared before environment, so it is destroyed after it: the proxy outlives the scope that
    // points at it.
    testing_support::TunnelProxy proxy{testing_support::TunnelProxy::Basic};
    testing_support::EnvironmentScope environment;
};

}  // namespace vsrtest
