#pragma once
// A relay between a client's connections and a server's Unix socket, for tests that break a link
// as a network does: the client's end goes while the server's session lives on, still working on
// what it was last sent, and ends only once it answers into the void. Or a loopback port that
// stands for a server on the network, relayed to the Unix socket of a test server that has none.

#include <chrono>
#include <memory>
#include <string>

namespace testing_support {

class SocketRelay {
public:
    // Listens at a socket of the name in a folder of its own (made here, removed at the end) and
    // carries each connection made there to the server's socket at `target`, both ways, on a thread
    // of its own.
    SocketRelay(const std::string& name, const std::string& target);
    // Listens at a port of 127.0.0.1 the system chooses (port()) instead.
    struct OnLoopback {};
    SocketRelay(OnLoopback, const std::string& target);
    ~SocketRelay();
    SocketRelay(const SocketRelay&) = delete;
    SocketRelay& operator=(const SocketRelay&) = delete;

    // The next bytes a client sends that hold the text (a statement's, "COMMIT"; on any connection)
    // cut that connection: the client's end closes at once (it reads the end of the link, never an
    // answer), the bytes wait until sendHeld (the server's session meanwhile as it was), and the
    // server's end closes as soon as the server answers them. What a client sends before passes.
    void cutAtNextSend(const std::string& text);
    // The bytes held by the cut go on to the server after the delay, from now.
    void sendHeld(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Whether the cut armed last has sent its bytes on and seen the server answer.
    bool cutFinished() const;
    // The next bytes a client sends (on any connection) go on to the server, and its answer to them
    // is lost: whole, or past its first half once the server has been quiet a moment; then every
    // link ends at once, the server's sessions with them, as a network that fails does. A cut of
    // this kind armed again, or given up (giveUpLoss), replaces the one before.
    enum class Loss { WholeAnswer, HalfAnswer };
    void loseNextAnswer(Loss loss);
    // The protocol the answers are framed in, so that a half answer keeps every packet but its
    // last: MariaDB Connector/ODBC 3.1.15 crashes in SQLExecDirect on a link that ends inside the
    // answer to the preparing half of a direct execution (docs/building.md).
    enum class Framing { None, MariaDB, PostgreSQL };
    void setFraming(Framing framing);
    void giveUpLoss();
    // Whether the loss armed last has ended the links.
    bool answerLost() const;
    const std::string& folder() const;
    const std::string& path() const;
    // The loopback port listened at; 0 on a Unix socket.
    int port() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace testing_support
