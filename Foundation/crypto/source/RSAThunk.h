// The Crypto++ objects behind the RSA key, signer and verifier interfaces of RSAPrivateKey.h and
// RSASigner.h. The signers are built from the keys' Crypto++ functions, so the key and signer
// sources share these classes; nothing outside the crypto module sees them.
#pragma once

#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>

#include <memory>

#include "crypto/RSAPrivateKey.h"
#include "crypto/RSASigner.h"

namespace crypto {

class RSAPrivateKeyThunk : public RSAPrivateKey {
public:
    RSAPublicKey* publicKey() override;
    int bits() override;
    void writePKCS1(com::Sink& sink) override;
    void writePKCS8(com::Sink& sink) override;
    using RSAPrivateKey::writePKCS1;
    using RSAPrivateKey::writePKCS8;

    CryptoPP::InvertibleRSAFunction _key;
};

class RSAPublicKeyThunk : public RSAPublicKey {
public:
    int bits() override;
    void writeX509(com::Sink& sink) override;
    using RSAPublicKey::writeX509;

    CryptoPP::RSAFunction _key;
};

class RSASignerThunk : public RSASigner {
public:
    explicit RSASignerThunk(const CryptoPP::InvertibleRSAFunction& key);
    void restart() override;
    void update(const void* data, int length) override;
    int signatureSize() override;
    int sign(void* buffer) override;
    using RSASigner::sign;
    using RSASigner::update;

    CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA1>::Signer _signer;
    CryptoPP::NonblockingRng _rng;
    std::unique_ptr<CryptoPP::PK_MessageAccumulator> _accumulator;
};

class RSAVerifierThunk : public RSAVerifier {
public:
    explicit RSAVerifierThunk(const CryptoPP::RSAFunction& key);
    void restart() override;
    void update(const void* data, int length) override;
    int signatureSize() override;
    bool verify(const void* signature, int length) override;
    using RSAVerifier::update;
    using RSAVerifier::verify;

    CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA1>::Verifier _verifier;
    std::unique_ptr<CryptoPP::PK_MessageAccumulator> _accumulator;
};

}  // namespace crypto
