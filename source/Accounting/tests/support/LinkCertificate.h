// The link's certificate as the tests hand it to openssl: the clipboard's Base64 lines put in PEM
// armour in a file of the folder, and the public keys that openssl reads from it and from a key.
#pragma once

#include <string>

#include "FolderTestSupport.h"
#include "OutsideTool.h"

namespace accountingtest {

// The path of the PEM file made of the certificate's text.
inline std::string certificateFile(const std::string& folder, const std::string& text)
{
    std::string pem = "-----BEGIN CERTIFICATE-----\n";
    for (char c : text)
        if (c != '\r')
            pem += c;
    pem += "\n-----END CERTIFICATE-----\n";
    const std::string path = folder + "/link.pem";
    testing_support::writeFile(path, pem);
    return path;
}

// The certificate's public key as openssl writes it.
inline std::string certifiedKey(const std::string& path)
{
    return testing_support::runTool({"openssl", "x509", "-in", path, "-noout", "-pubkey"}).output;
}

// A public key's PEM as openssl writes it again.
inline std::string opensslKey(const std::string& folder, const std::string& publicPem)
{
    testing_support::writeFile(folder + "/public.pem", publicPem);
    return testing_support::runTool({"openssl", "pkey", "-pubin", "-in", folder + "/public.pem"}).output;
}

}  // namespace accountingtest
