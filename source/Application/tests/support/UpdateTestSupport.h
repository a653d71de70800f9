// Helpers of the update tests: manifests written from a small template, an RSA key of the test's
// own that signs them (openssl, RSA-PSS with SHA-256 and a 32-byte salt), and an HTTPS server on
// loopback (python3's http.server with ssl) that serves a folder as the update server's root.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "HttpTestServer.h"
#include "OutsideTool.h"
#include "http/httpConnection.h"
#include "platform/Files.h"
#include "system/comRegistry.h"

namespace updatetest {

using testing_support::readFile;
using testing_support::writeFile;

inline std::string hashOf(const std::string& bytes)
{
    return testing_support::runPythonWithInput(
        "import hashlib,sys; sys.stdout.write(hashlib.sha256(sys.stdin.buffer.read()).hexdigest())", bytes);
}

// A package attribute pair for bytes.
inline std::string packageAttributes(const std::string& bytes)
{
    return " sha256=\"" + hashOf(bytes) + "\" size=\"" + std::to_string(bytes.size()) + "\"";
}

// The nine component elements; the three of this system with the package attributes given.
struct Components {
    std::string program = "1.0.0.0", postcodes = "1.0.0.0", catalogue = "2020.02.06";
    std::string programPackage = " sha256=\"" + std::string(64, 'a') + "\" size=\"10\"";
    std::string postcodePackage = programPackage, cataloguePackage = programPackage;

    std::string xml() const
    {
        return "<application version=\"" + program + "\"" + programPackage + "/>\n" + "<locadex version=\"" +
            postcodes + "\"" + postcodePackage + "/>\n" + "<catalogue build=\"" + catalogue + "\"" + cataloguePackage +
            "/>\n" +
            "<usi version=\"2.0\"/>\n<usi-config build=\"7\"/>\n<auskey version=\"3.1\"/>\n"
            "<bouncy-castle version=\"1.8.1\"/>\n<common-logging version=\"3.3.1\"/>\n"
            "<common-logging-core version=\"3.3.1\"/>\n";
    }
};

inline std::string manifest(const Components& components, const std::string& reports = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quernel>\n" + components.xml() + reports + "</quernel>\n";
}

// An RSA key made by openssl in a folder of the test's own; signs files as the maker does.
class SigningKey {
public:
    SigningKey()
    {
        folder = platform::system::mkdtemp("/tmp/vanto-updatekey-XXXXXX").value();
        run({"openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
             folder + "/key.pem"});
        run({"openssl", "pkey", "-in", folder + "/key.pem", "-pubout", "-outform", "DER", "-out",
             folder + "/public.der"});
        publicBase64 = testing_support::runPythonWithInput(
            "import base64,sys; sys.stdout.write(base64.b64encode(sys.stdin.buffer.read()).decode())",
            readFile(folder + "/public.der"));
    }
    ~SigningKey() { testing_support::removeTree(folder); }
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    // The detached signature of the bytes.
    std::string sign(const std::string& bytes) const
    {
        writeFile(folder + "/message", bytes);
        run({"openssl", "dgst", "-sha256", "-sigopt", "rsa_padding_mode:pss", "-sigopt", "rsa_pss_saltlen:32", "-sign",
             folder + "/key.pem", "-out", folder + "/signature", folder + "/message"});
        return readFile(folder + "/signature");
    }

    std::string folder;
    std::string publicBase64;

private:
    static void run(const std::vector<std::string>& command)
    {
        platform::CapturedRun ran = testing_support::runTool(command);
        ASSERT_EQ(0, ran.exitCode) << ran.output;
    }
};

// The update server: a folder served over HTTPS on loopback; "quernel/" below it is the root of
// the update files. It records the paths asked for, one a line, in "requests".
class UpdateServer : public testing_support::LoopbackScript {
public:
    UpdateServer() : LoopbackScript("/tmp/vanto-update-XXXXXX")
    {
        if (folder.empty())
            return;
        platform::makeFolders(folder + "/www/quernel/report");
        writeCertificate("/CN=Vanto Test CA", "DNS:localhost,IP:127.0.0.1");
        start(script(), "tls");
    }

    std::string root() const { return folder + "/www/quernel/"; }
    std::string certificate() const { return folder + "/cert.pem"; }
    std::string requests() const { return readFile(folder + "/requests"); }

    // Publishes the manifest with the key's signature (none without a key).
    void publish(const std::string& manifestText, const SigningKey* key)
    {
        writeFile(root() + "quernel.xml", manifestText);
        if (key)
            writeFile(root() + "quernel.xml.sig", key->sign(manifestText));
        else
            std::remove((root() + "quernel.xml.sig").c_str());
    }

private:
    static const char* script()
    {
        return R"PY(
import http.server, os, ssl, sys, urllib.parse
folder = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=os.path.join(folder, 'www'), **kwargs)
    def log_message(self, *args): pass
    def do_GET(self):
        with open(os.path.join(folder, 'requests'), 'a') as log:
            log.write(urllib.parse.unquote(self.path) + '\n')
        super().do_GET()
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem'))
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(os.path.join(folder, 'port.tmp'), 'w') as f:
    f.write(str(server.server_address[1]))
os.rename(os.path.join(folder, 'port.tmp'), os.path.join(folder, 'port'))
server.serve_forever()
)PY";
    }
};

// The update server's host and port in the user's key store, with its certificate as the one
// trusted.
inline void useServer(const UpdateServer& server)
{
    com::AutoreleaseScope pool;
    com::Registry* keys = com::Registry::create();
    keys->createCurrentUser("Software\\Tessaveron\\Vanto\\Update");
    keys->setString("Host", com::String("127.0.0.1"));
    keys->setInteger("Port", server.port);
    keys->setString("CA File", com::String(server.certificate().c_str()));
    http::Connection::setTrustedCertificatesForTesting(nullptr);
}

}  // namespace updatetest
