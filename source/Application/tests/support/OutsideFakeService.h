// The base of the stand-ins for outside services: a python3 script on loopback over TLS with a
// self-signed certificate, in a private folder that the script shares with the test. The
// script reads its files there (the answers a test sets) and records each request it gets as
// request-N.json, which the test reads back through python3.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include "HttpTestServer.h"
#include "OutsideTool.h"
#include "core/comObject.h"
#include "http/httpConnection.h"
#include "system/comRegistry.h"

namespace apptest {

class OutsideFakeService : public testing_support::LoopbackScript {
public:
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }
    // The answer every request gets until it is removed: the status line, then the body.
    void answer(const std::string& status, const std::string& body) const { write("answer", status + "\n" + body); }
    void answerNormally() const { std::remove((folder + "/answer").c_str()); }
    // The n-th request (from 1) as recorded, "" when there is none.
    std::string request(int n) const
    {
        return testing_support::readFile(folder + "/request-" + std::to_string(n) + ".json");
    }
    int requestCount() const
    {
        int n = 0;
        while (!request(n + 1).empty())
            ++n;
        return n;
    }
    // The recorded request read by python3: the expression over the JSON object `r`.
    std::string show(int n, const std::string& expression) const
    {
        return testing_support::runPython("import json\nr = json.load(open('" + folder + "/request-" +
                                          std::to_string(n) + ".json'))\nprint(" + expression + ", end='')\n");
    }
    std::string certificate() const { return folder + "/cert.pem"; }

    // The user's key store names this server for the service ("Software\Tessaveron\Vanto\<service>").
    void useFor(const char* service) const
    {
        com::AutoreleaseScope pool;
        com::Registry* keys = com::Registry::create();
        keys->createCurrentUser(com::String::formatted("Software\\Tessaveron\\Vanto\\%s", service));
        keys->setString("Host", com::String("127.0.0.1"));
        keys->setInteger("Port", port);
        keys->setString("CA File", com::String(certificate().c_str()));
        http::Connection::setTrustedCertificatesForTesting(nullptr);
    }

protected:
    // The end of every fake's script: a threading server of the script's class Handler on a free
    // loopback port over TLS with the folder's certificate, the port written to the file "port".
    static std::string tlsServing()
    {
        return R"PY(
class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, address): pass
server = Server(('127.0.0.1', 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem'))
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(os.path.join(folder, 'port.tmp'), 'w') as f:
    f.write(str(server.server_address[1]))
os.replace(os.path.join(folder, 'port.tmp'), os.path.join(folder, 'port'))
server.serve_forever()
)PY";
    }
    // A folder of the pattern with the server's key and certificate (for 127.0.0.1) in it.
    explicit OutsideFakeService(const char* folderPattern) : LoopbackScript(folderPattern)
    {
        writeCertificate("/CN=localhost", "IP:127.0.0.1");
    }
};

}  // namespace apptest
