// libFuzzer target: any bytes as an HTTP answer as the transfer library hands it over: the header
// block line by line (each line with its LF, one status line or several, as interim answers and
// challenges come), then the body. The headers are looked up by name, the body read as a stream
// and, from a second copy, the whole answer read as a MIME message with every part walked. The
// message may be refused with a com::Exception; a crash, a read outside the input or a hang is a
// fault, and so is a stream that does not give back the body's bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "MimeWalk.h"
#include "http/httpResponse.h"

namespace {

// An answer fed the input: its header lines up to the first empty one, then the rest as body.
http::Response* receive(std::string_view input, std::string& body)
{
    http::Response* response = http::Response::create();
    size_t at = 0;
    while (at < input.size()) {
        size_t end = input.find('\n', at);
        end = end == std::string_view::npos ? input.size() : end + 1;
        std::string_view line = input.substr(at, end - at);
        response->receiveHeaderLine(line.data(), line.size());
        at = end;
        if (line == "\n" || line == "\r\n")
            break;
    }
    body.assign(input.substr(at));
    response->receiveBody(body.data(), body.size());
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 20))
        return 0;
    com::AutoreleaseScope scope;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string body;

    http::Response* response = receive(input, body);
    (void)response->statusCode();
    (void)response->statusText().length();
    for (const char* name : {"Content-Type", "Content-Length", "WWW-Authenticate", "Proxy-Authenticate", "Location"}) {
        for (const std::string& value : response->headerValues(name))
            if (value.find('\n') != std::string::npos)
                fuzz::fault("a header value holds a line end", value);
        com::String value;
        (void)response->findHeader(name, value);
    }
    std::string read;
    http::ResponseStream* stream = response->stream();
    char buffer[4096];
    for (int32_t count = 1; count > 0;) {
        stream->read(buffer, sizeof buffer, count);
        read.append(buffer, size_t(count > 0 ? count : 0));
    }
    if (read != body)
        fuzz::fault("the body stream does not give the body back", read);

    try {
        if (mime::Message* message = receive(input, body)->message(nullptr))
            fuzz::walkMime(message);
    } catch (const e::Assertion& assertion) {
        fuzz::fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (const com::Exception&) {
    }
    return 0;
}
