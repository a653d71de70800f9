// libFuzzer target: any bytes as an answer of the Victorian Student Register, read as its
// operations read one. The first byte picks the exchange: the report service's SOAP 1.1 answer to
// a student's number, or the training file service's MTOM answer to an upload or to the contact
// details. The rest is the HTTP answer as the transfer library hands it over: its header lines up
// to the first empty one, then the body; "{MessageID}" in it stands for the request's message
// identifier, so that an answer can relate to it. The exchange takes the answer or refuses it with
// a failure naming what was wrong, and the operation then reads its result; an assertion is a
// fault, and so is an answer taken without its result.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "VSR/VSRSoap.h"
#include "VSR/VSRThread.h"
#include "http/httpResponse.h"
#include "io/filePath.h"

namespace {

// The private temporary folder (tools/fuzz and the replay give each run one), where the exchange
// leaves the answer's files as it leaves them in the register folder.
file::Path registerFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return file::Path::fromNative(folder != nullptr && *folder != 0 ? folder : "/tmp");
}

std::string withMessageId(std::string_view input, const com::String& id)
{
    const std::string token = "{MessageID}";
    std::string text(input);
    const std::string value = fuzz::bytes(id);
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

http::Response* receive(const std::string& input)
{
    http::Response* response = http::Response::create();
    size_t at = 0;
    while (at < input.size()) {
        size_t end = input.find('\n', at);
        end = end == std::string::npos ? input.size() : end + 1;
        const std::string_view line(input.data() + at, end - at);
        response->receiveHeaderLine(line.data(), line.size());
        at = end;
        if (line == "\n" || line == "\r\n")
            break;
    }
    response->receiveBody(input.data() + at, input.size() - at);
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (size_t(1) << 20))
        return 0;
    const int exchange = data[0] % 3;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::attempt([&] {
        const com::String base("https://register.example/");
        VSRSoap* soap = nullptr;
        if (exchange == 0)
            soap = VSRSoap::create(VSRSoap::Envelope, base, com::String(VSRThread::ReportPath),
                                   com::String("http://register.example/StudentVSNReport"), registerFolder());
        else
            soap = VSRSoap::create(VSRSoap::Message, base, com::String(VSRThread::TrainingFilePath),
                                   com::String(exchange == 1 ? VSRThread::UploadAction : VSRThread::ContactAction),
                                   registerFolder());
        soap->readAnswer(receive(withMessageId(input, soap->messageId())), nullptr);
        if (soap->result() == nullptr)
            fuzz::fault("an answer was taken without its result", std::string(input));
        if (exchange == 0) {
            com::String vsn("-");
            vsrAnswer::readStudentVSN(soap->result(), com::String("S001"), vsn);
            return "number " + fuzz::bytes(vsn);
        }
        vsrAnswer::requireTrue(soap->result(), exchange == 1 ? "FileReceivedInfo" : "ProviderReceivedInfo",
                               exchange == 1 ? "UploadSucceeded" : "Response");
        return std::string("received");
    });
    return 0;
}
