// Requests authenticated with an OAuth 1.0a "OAuth" Authorization header signed with RSA-SHA1.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "crypto/RSAPrivateKey.h"
#include "http/httpRequest.h"

namespace http {

class Connection;
class Response;

class OAuthParameter {
public:
    enum Kind { Protocol = 0, Query = 2 };

    com::String name;
    int kind = Protocol;
    com::String value;

    // By name, then by value, byte-wise.
    int compareTo(const OAuthParameter& other) const;
};

// A request whose parameters are kept sorted for the signature base string.
class OAuthParameters : public Request {
public:
    // Inserted before the first parameter that compares greater; equal ones keep their order.
    void addParameter(const com::String& name, int kind, const com::String& value);
    const std::vector<OAuthParameter>& parameters() const { return _parameters; }

protected:
    explicit OAuthParameters(int verb) : Request(verb) {}

private:
    std::vector<OAuthParameter> _parameters;
};

class SignedOAuth : public OAuthParameters {
public:
    static SignedOAuth* create(int verb);

    void setConsumerKey(const com::String& key) { _consumerKey = key; }
    void setContentType(const com::String& type) { _contentType = type; }
    void setKey(crypto::RSAPrivateKey* key);
    void setPath(const com::String& path);

    // Adds the protocol parameters, builds the base string and signs it. The base URL is
    // "scheme://host[:port]" of the connection that will carry the request.
    void sign(const com::String& baseUrl);
    void sign(Connection* connection);
    // Signs, then sends over the connection; request returns every status, requestOk raises
    // e::Http for one outside 200 to 299.
    Response* request(Connection* connection);
    Response* requestOk(Connection* connection);

    const com::String& authorization() const { return _authorization; }
    const com::String& baseString() const { return _baseString; }
    const com::String& nonce() const { return _nonce; }
    const com::String& timestamp() const { return _timestamp; }
    const com::String& path() const { return _path; }
    const com::String& pathAndQuery() const { return _pathAndQuery; }

    bool hasBody() override { return false; }
    int contentLength() override { return 0; }
    void writeBody(com::Sink&, com::Progress*) override {}
    void writeHeaders(Headers& headers) override;
    bool hasHeaders() override { return true; }

protected:
    explicit SignedOAuth(int verb) : OAuthParameters(verb) {}

private:
    void makeBaseString(const com::String& baseUrl);
    void makeAuthorization();

    com::String _authorization;
    com::String _consumerKey;
    com::String _contentType;
    com::String _nonce;
    com::Retained<crypto::RSAPrivateKey> _key;
    com::String _baseString;
    com::String _timestamp;
    com::String _path;
    com::String _pathAndQuery;
};

}  // namespace http
