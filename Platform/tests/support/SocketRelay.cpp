#include "SocketRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/System.h"

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;
using platform::FileDescriptor;

sockaddr_un unixAddress(const std::string& path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Sends everything, or answers false when the peer has gone.
bool sendAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        auto sent = platform::system::send(fd, data, size, MSG_NOSIGNAL);
        if (!sent.ok() || sent.value() == 0)
            return false;
        data += sent.value();
        size -= sent.value();
    }
    return true;
}

}  // namespace

struct SocketRelay::State {
    // Open: bytes pass both ways. Holding: the client's end is closed and its last bytes wait for
    // their time. Awaiting: they went on, and the server's answer closes its end.
    enum class Stage { Open, Holding, Awaiting };
    struct Link {
        FileDescriptor client;
        FileDescriptor server;
        Stage stage = Stage::Open;
        std::string held;
        // The answer this link's server gives loses its end (loseNextAnswer): what of it came, and
        // when the server fell quiet.
        bool losing = false;
        std::string answer;
        std::optional<Clock::time_point> quietAt;
    };

    std::string folder;
    std::string path;
    int port = 0;
    std::string target;
    FileDescriptor listener;
    platform::PipeEnds wake;
    std::mutex lock;
    bool stopping = false;
    bool armed = false;
    std::string marker;
    // When the held bytes go on; not before sendHeld.
    std::optional<Clock::time_point> sendAt;
    std::atomic<bool> finished{false};
    // The loss armed (loseNextAnswer) until a client sends, and whether it ended the links.
    std::optional<Loss> loss;
    Loss losing = Loss::WholeAnswer;
    std::atomic<bool> lost{false};
    bool endAll = false;
    Framing framing = Framing::None;
    std::vector<Link> links;
    std::thread thread;

    void run();
    void accept();
    // How much of a whole answer reaches the client when its end is lost: all of it but the second
    // half of its last packet (by the protocol's framing; of its bytes where none is known).
    std::size_t keptOfAnswer(const std::string& answer) const;
    // Reads what the client sent; false when the link is done.
    bool fromClient(Link& link);
    bool fromServer(Link& link);
};

SocketRelay::SocketRelay(const std::string& name, const std::string& target) : _state(std::make_unique<State>())
{
    State& state = *_state;
    // Short, as socket paths must be.
    state.folder = platform::system::mkdtemp("/tmp/vanto-relay.XXXXXX").value();
    state.path = state.folder + "/" + name;
    state.target = target;
    // A failure's value throws, naming the call.
    state.wake = std::move(platform::system::pipe().value());
    state.listener = std::move(platform::system::socket(AF_UNIX, SOCK_STREAM, 0).value());
    const sockaddr_un address = unixAddress(state.path);
    platform::system::bind(state.listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address).check();
    platform::system::listen(state.listener.get(), 16).check();
    state.thread = std::thread([&state] { state.run(); });
}

SocketRelay::SocketRelay(OnLoopback, const std::string& target) : _state(std::make_unique<State>())
{
    State& state = *_state;
    state.target = target;
    state.wake = std::move(platform::system::pipe().value());
    state.listener = std::move(platform::system::socket(AF_INET, SOCK_STREAM, 0).value());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    platform::system::bind(state.listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address).check();
    platform::system::listen(state.listener.get(), 16).check();
    state.port = ntohs(platform::system::socketAddress(state.listener.get()).value().sin_port);
    state.thread = std::thread([&state] { state.run(); });
}

SocketRelay::~SocketRelay()
{
    {
        std::lock_guard<std::mutex> guard(_state->lock);
        _state->stopping = true;
    }
    (void)platform::system::write(_state->wake.write.get(), "x", 1);
    _state->thread.join();
    if (!_state->folder.empty()) {
        ::unlink(_state->path.c_str());
        ::rmdir(_state->folder.c_str());
    }
}

const std::string& SocketRelay::folder() const { return _state->folder; }

const std::string& SocketRelay::path() const { return _state->path; }

int SocketRelay::port() const { return _state->port; }

void SocketRelay::cutAtNextSend(const std::string& text)
{
    {
        std::lock_guard<std::mutex> guard(_state->lock);
        _state->armed = true;
        _state->marker = text;
        _state->sendAt.reset();
        _state->finished = false;
    }
    (void)platform::system::write(_state->wake.write.get(), "x", 1);
}

void SocketRelay::sendHeld(std::chrono::milliseconds delay)
{
    {
        std::lock_guard<std::mutex> guard(_state->lock);
        _state->sendAt = Clock::now() + delay;
    }
    (void)platform::system::write(_state->wake.write.get(), "x", 1);
}

bool SocketRelay::cutFinished() const { return _state->finished; }

void SocketRelay::loseNextAnswer(Loss loss)
{
    {
        std::lock_guard<std::mutex> guard(_state->lock);
        _state->loss = loss;
        _state->lost = false;
    }
    (void)platform::system::write(_state->wake.write.get(), "x", 1);
}

void SocketRelay::giveUpLoss()
{
    std::lock_guard<std::mutex> guard(_state->lock);
    _state->loss.reset();
}

bool SocketRelay::answerLost() const { return _state->lost; }

void SocketRelay::setFraming(Framing framing)
{
    std::lock_guard<std::mutex> guard(_state->lock);
    _state->framing = framing;
}

std::size_t SocketRelay::State::keptOfAnswer(const std::string& answer) const
{
    auto byte = [&](std::size_t at) { return std::size_t(static_cast<unsigned char>(answer[at])); };
    std::size_t last = 0, size = answer.size();
    if (framing != Framing::None) {
        // MariaDB's packets: a length of three bytes, low first, and a sequence number. PostgreSQL's
        // messages: a type byte and a length of four, high first, that counts itself.
        const std::size_t header = framing == Framing::MariaDB ? 4 : 5;
        for (std::size_t at = 0; at + header <= answer.size();) {
            const std::size_t length = framing == Framing::MariaDB
                ? header + (byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16)
                : 1 + (byte(at + 1) << 24 | byte(at + 2) << 16 | byte(at + 3) << 8 | byte(at + 4));
            last = at;
            size = std::min(length, answer.size() - at);
            at += length;
        }
    }
    return last + size / 2;
}

void SocketRelay::State::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (stopping)
                return;
        }
        std::optional<Clock::time_point> sending;
        {
            std::lock_guard<std::mutex> guard(lock);
            sending = sendAt;
        }
        std::vector<pollfd> polled{{listener.get(), POLLIN, 0}, {wake.read.get(), POLLIN, 0}};
        int timeout = -1;
        for (const Link& link : links) {
            polled.push_back({link.client ? link.client.get() : -1, POLLIN, 0});
            polled.push_back({link.server ? link.server.get() : -1, POLLIN, 0});
            if (link.stage == Stage::Holding && sending)
                timeout = int(std::max<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(*sending - Clock::now()).count(), 0));
            if (link.quietAt) {
                const int quiet = int(std::max<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(*link.quietAt - Clock::now()).count(), 0));
                timeout = timeout < 0 ? quiet : std::min(timeout, quiet);
            }
        }
        ::poll(polled.data(), polled.size(), timeout);
        if (polled[1].revents != 0) {
            char drained[64];
            (void)platform::system::read(wake.read.get(), drained, sizeof drained);
        }
        if (polled[0].revents & POLLIN)
            accept();
        // Links accepted now are polled from the next round.
        const std::size_t polledLinks = (polled.size() - 2) / 2;
        for (std::size_t i = 0; i < polledLinks; ++i) {
            Link& link = links[i];
            bool open = true;
            if (polled[2 + 2 * i].revents != 0)
                open = fromClient(link);
            if (open && polled[3 + 2 * i].revents != 0)
                open = fromServer(link);
            // Read again: the time read before the poll may be an earlier cut's, which a cut armed
            // since has taken back, and held bytes of the new cut would go on at once.
            if (open && link.stage == Stage::Holding) {
                {
                    std::lock_guard<std::mutex> guard(lock);
                    sending = sendAt;
                }
                if (sending && Clock::now() >= *sending) {
                    open = sendAll(link.server.get(), link.held.data(), link.held.size());
                    link.stage = Stage::Awaiting;
                }
            }
            if (open && link.quietAt && Clock::now() >= *link.quietAt) {
                // The server said what it had to: the client gets it but the second half of its last
                // packet, and the links end.
                const std::size_t n = keptOfAnswer(link.answer);
                (void)sendAll(link.client.get(), link.answer.data(), n);
                endAll = true;
            }
            if (!open) {
                link.client.reset();
                link.server.reset();
            }
        }
        if (endAll) {
            links.clear();
            endAll = false;
            lost = true;
        }
        std::erase_if(links, [](const Link& link) { return !link.client && !link.server; });
    }
}

void SocketRelay::State::accept()
{
    auto client = platform::system::accept(listener.get(), 0);
    if (!client.ok())
        return;
    auto server = platform::system::socket(AF_UNIX, SOCK_STREAM, 0);
    if (!server.ok())
        return;
    const sockaddr_un address = unixAddress(target);
    if (!platform::system::connect(server.value().get(), reinterpret_cast<const sockaddr*>(&address), sizeof address)
             .ok())
        return;
    Link link;
    link.client = std::move(client.value());
    link.server = std::move(server.value());
    links.push_back(std::move(link));
}

bool SocketRelay::State::fromClient(Link& link)
{
    char buffer[65536];
    auto got = platform::system::recv(link.client.get(), buffer, sizeof buffer, 0);
    if (!got.ok() || got.value() == 0)
        return false;
    bool cut = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (loss && !link.losing) {
            link.losing = true;
            losing = *loss;
            loss.reset();
        }
        // The drivers send the statement's text as it is, after a header of their protocol.
        const std::string_view sent(buffer, got.value());
        cut = armed &&
            std::search(sent.begin(), sent.end(), marker.begin(), marker.end(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
            }) != sent.end();
        armed = armed && !cut;
    }
    if (!cut)
        return sendAll(link.server.get(), buffer, got.value());
    link.held.assign(buffer, got.value());
    link.stage = Stage::Holding;
    link.client.reset();
    return true;
}

bool SocketRelay::State::fromServer(Link& link)
{
    char buffer[65536];
    auto got = platform::system::recv(link.server.get(), buffer, sizeof buffer, 0);
    if (!got.ok() || got.value() == 0)
        return false;
    if (link.losing) {
        if (losing == Loss::WholeAnswer) {
            endAll = true;
            return false;
        }
        link.answer.append(buffer, got.value());
        link.quietAt = Clock::now() + std::chrono::milliseconds(20);
        return true;
    }
    if (link.stage == Stage::Awaiting) {
        // The answer goes nowhere, and the session finds its client gone.
        link.server.reset();
        finished = true;
        return false;
    }
    if (link.stage == Stage::Holding)
        return true;
    return sendAll(link.client.get(), buffer, got.value());
}

}  // namespace testing_support
