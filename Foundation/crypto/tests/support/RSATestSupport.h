#pragma once
// openssl for the RSA key, signature and certificate tests.

#include <iostream>
#include <string>
#include <vector>

#include "CryptoTestTools.h"

namespace rsatest {

// The output of /usr/bin/openssl with the arguments (stdout and stderr together).
inline std::string openssl(const std::vector<std::string>& arguments, int* exitCode = nullptr)
{
    std::vector<std::string> command{"/usr/bin/openssl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    platform::CapturedRun result = testing_support::runTool(command);
    if (exitCode != nullptr)
        *exitCode = result.exitCode;
    return result.output;
}

// A self-signed certificate (folder/cert.pem) for the common name and its PKCS #1 key
// (folder/key.pem), made by openssl; answers the run that failed, else the last.
inline platform::CapturedRun makeCertificateAndKey(const std::string& folder, const std::string& commonName)
{
    platform::CapturedRun run =
        testing_support::runTool({"/usr/bin/openssl", "genrsa", "-traditional", "-out", folder + "/key.pem", "2048"});
    if (run.exitCode != 0)
        return run;
    return testing_support::runTool({"/usr/bin/openssl", "req", "-x509", "-key", folder + "/key.pem", "-out",
                                     folder + "/cert.pem", "-subj", "/CN=" + commonName, "-days", "2"});
}

// A fresh 1024-bit RSA key from openssl, made once a process: PKCS #8 as DER and as PEM. Empty
// when openssl failed (its complaint is on the test's standard error).
struct GeneratedKey {
    std::string der;
    std::string pem;
};

inline const GeneratedKey& generatedKey()
{
    static const GeneratedKey key = [] {
        GeneratedKey made;
        platform::CaptureOptions options;
        options.separateErrors = true;
        platform::CapturedRun run = platform::runAndCapture(
            {"/usr/bin/openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024"}, options);
        if (run.exitCode != 0) {
            std::cerr << run.errors;
            return made;
        }
        options.input = run.output;
        platform::CapturedRun der =
            platform::runAndCapture({"/usr/bin/openssl", "pkcs8", "-topk8", "-nocrypt", "-outform", "DER"}, options);
        if (der.exitCode != 0) {
            std::cerr << der.errors;
            return made;
        }
        made.pem = run.output;
        made.der = der.output;
        return made;
    }();
    return key;
}

}  // namespace rsatest
