// libFuzzer target: any bytes as an answer of the Victorian Student Register, read as its
// operations read one. The first byte picks the exchange: the report service's SOAP 1.1 answer to
// a student's number, or the training file service's MTOM answer to an upload or to the contact
// details. The rest is the HTTP answer as the transfer library hands it over: its header lines up
// to the first empty one, then the body; "{MessageID}" in it stands for the request's message
// identifier, so that an answer can relate to it. The exchange takes the answer or refuses it with
// a failure naming what was wrong, and the operation then reads its result; an assertion is a
// fault, and so is an answer taken without its result.
//
// With the first byte's high bit set, the rest is several whole answers as a server sends them,
// status line and all, parted by "{Next}": each is the answer of a loopback server to one exchange
// of the process's own HTTP client, on a new connection over plain HTTP, the exchanges following
// one another from the one the first byte picks; whatever one answer leaves in the client must not
// reach the next.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "FuzzSupport.h"
#include "VSR/VSRSoap.h"
#include "VSR/VSRThread.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "http/httpResponse.h"
#include "io/filePath.h"
#include "platform/Event.h"
#include "platform/KeyStore.h"
#include "platform/System.h"
#include "system/comRegistry.h"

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

VSRSoap* exchangeOf(int exchange)
{
    const com::String base("https://register.example/");
    if (exchange == 0)
        return VSRSoap::create(VSRSoap::Envelope, base, com::String(VSRThread::ReportPath),
                               com::String("http://register.example/StudentVSNReport"), registerFolder());
    return VSRSoap::create(VSRSoap::Message, base, com::String(VSRThread::TrainingFilePath),
                           com::String(exchange == 1 ? VSRThread::UploadAction : VSRThread::ContactAction),
                           registerFolder());
}

// The operation's reading of an answer the exchange took.
std::string resultOf(VSRSoap* soap, int exchange, std::string_view input)
{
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
}

// A server on loopback that answers one connection at a time with the bytes it is given, after
// reading the request's header lines and body, and then closes it. It listens from the first
// use to the end of the process, beside the process's one HTTP client (made here when no other
// is), whose stored proxy credentials it keeps in a key file of the private temporary folder.
class LoopbackAnswers {
public:
    static constexpr int WaitMilliseconds = 5000;

    static LoopbackAnswers& shared()
    {
        static LoopbackAnswers* const server = new LoopbackAnswers();
        return *server;
    }

    int port() const { return _port; }

    // Runs the exchange while a thread of its own answers its connection with the bytes.
    template <class Exchange>
    void serve(const std::string& answer, Exchange exchange)
    {
        std::thread server([&] { answerOne(answer); });
        struct Join {
            std::thread& thread;
            ~Join() { thread.join(); }
        } join{server};
        exchange();
    }

private:
    LoopbackAnswers()
    {
        if (!http::Client::registered()) {
            platform::KeyStore::setPath(com::Registry::Root::CurrentUser,
                                        registerFolder().native() + "/VSRAnswer.keys");
            _client = std::make_unique<http::Client>();
            _client->open("VantoFuzz");
        }
        if (auto made = platform::system::socket(AF_INET, SOCK_STREAM, 0))
            _listener = std::move(*made);
        struct sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (!_listener.isOpen() ||
            !platform::system::bind(_listener.get(), reinterpret_cast<struct sockaddr*>(&address), sizeof address) ||
            !platform::system::listen(_listener.get(), 4))
            fuzz::fault("no loopback server", "");
        if (auto bound = platform::system::socketAddress(_listener.get()))
            _port = ntohs(bound->sin_port);
    }

    void answerOne(const std::string& answer)
    {
        if (platform::waitReadable({_listener.get()}, WaitMilliseconds) != 0)
            return;
        platform::Result<platform::FileDescriptor> client = platform::system::accept(_listener.get(), 0);
        if (!client)
            return;
        const int fd = client->get();
        // The request: its header lines, then the body of its stated length.
        std::string request;
        size_t end = std::string::npos;
        size_t length = 0;
        char buffer[16384];
        while (end == std::string::npos || request.size() < end + 4 + length) {
            if (platform::waitReadable({fd}, WaitMilliseconds) != 0)
                return;
            platform::Result<size_t> got = platform::system::recv(fd, buffer, sizeof buffer, 0);
            if (!got || *got == 0)
                return;
            request.append(buffer, *got);
            if (end == std::string::npos && (end = request.find("\r\n\r\n")) != std::string::npos) {
                const size_t at = request.find("\r\nContent-Length: ");
                if (at != std::string::npos && at < end)
                    length = size_t(std::strtoul(request.c_str() + at + 18, nullptr, 10));
            }
        }
        for (size_t sent = 0; sent < answer.size();) {
            platform::Result<size_t> put =
                platform::system::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (!put)
                return;
            sent += *put;
        }
    }

    std::unique_ptr<http::Client> _client;
    platform::FileDescriptor _listener;
    int _port = 0;
};

// Each answer of the input to an exchange of its own, through the client and the server.
void sendThroughTheClient(int first, std::string_view input)
{
    const std::string separator = "{Next}";
    std::vector<std::string_view> answers;
    for (size_t at = 0; answers.size() < 8;) {
        const size_t next = input.find(separator, at);
        answers.push_back(input.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            break;
        at = next + separator.size();
    }
    LoopbackAnswers& server = LoopbackAnswers::shared();
    for (size_t i = 0; i < answers.size(); ++i) {
        const int exchange = int((size_t(first) + i) % 3);
        fuzz::attempt([&] {
            VSRSoap* soap = exchangeOf(exchange);
            std::string text;
            server.serve(withMessageId(answers[i], soap->messageId()), [&] {
                soap->execute(http::Connection::open("127.0.0.1", server.port(), false), nullptr);
                text = resultOf(soap, exchange, answers[i]);
            });
            return text;
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (size_t(1) << 20))
        return 0;
    const int exchange = data[0] % 3;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 0x80) {
        sendThroughTheClient(exchange, input);
        return 0;
    }
    fuzz::attempt([&] {
        VSRSoap* soap = exchangeOf(exchange);
        soap->readAnswer(receive(withMessageId(input, soap->messageId())), nullptr);
        return resultOf(soap, exchange, input);
    });
    return 0;
}
