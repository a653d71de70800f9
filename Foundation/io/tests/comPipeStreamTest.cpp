#include "io/comPipeStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unistd.h>

#include "ProcessTestSupport.h"
#include "StreamTestSupport.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "system/comProcess.h"
#include "system/comThread.h"

using streamtest::failureText;
using streamtest::win32Lines;

namespace {

using processtest::Clock;
using processtest::millisecondsSince;
using processtest::pumpUntil;

// Pipe names of this test process only, so that two test runs on one machine never meet.
std::string pipeName(const char* base)
{
    return std::string("\\\\.\\pipe\\VantoTest-") + base + "-" + std::to_string(platform::system::processId());
}

// A python3 client's script: connects to the socket named by its first argument (trying for a
// while), then runs `body`.
std::string clientScript(const char* body)
{
    return std::string("import socket, sys, time\n"
                       "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                       "for i in range(200):\n"
                       "    try:\n"
                       "        s.connect(sys.argv[1]); break\n"
                       "    except OSError: time.sleep(0.02)\n") +
        body;
}

// A python3 client: connects, optionally waits, sends "ping", writes what it receives to a file.
pid_t startClient(const std::string& socket, const std::string& out, double delay = 0)
{
    std::string script = clientScript("open(sys.argv[2] + '.connected', 'w').close()\n"
                                      "time.sleep(float(sys.argv[3]))\n"
                                      "s.sendall(b'ping')\n"
                                      "data = b''\n"
                                      "while len(data) < 4:\n"
                                      "    chunk = s.recv(4 - len(data))\n"
                                      "    if not chunk: break\n"
                                      "    data += chunk\n"
                                      "open(sys.argv[2], 'wb').write(data)\n"
                                      "s.close()\n");
    return platform::startProcess("/usr/bin/python3", {"-c", script, socket, out, std::to_string(delay)}, "");
}

}  // namespace

TEST(NamedPipeServer, TalksBothWaysWithAnOutsideClient)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    com::NamedPipeServer* server = com::NamedPipeServer::create(pipeName("both").c_str());
    EXPECT_EQ(server->socketPath().substr(server->socketPath().rfind('/') + 1),
              "VantoTest-both-" + std::to_string(platform::system::processId()));
    EXPECT_FALSE(server->streamCanSeek());
    {
        com::StreamPreservePosition keep(server);
    }  // a pipe cannot seek: nothing happens

    std::string out = folder.native() + "reply.bin";
    pid_t client = startClient(server->socketPath(), out);
    server->expectClient(client);
    server->connect(10000);
    char request[4];
    server->readAll(request, 4);
    EXPECT_EQ(std::string(request, 4), "ping");
    server->writeAll("pong", 4);
    EXPECT_EQ(platform::waitForProcess(client), 0);
    EXPECT_EQ(streamtest::readFile(out), "pong");
    // The end of the client's data is a broken pipe, not a read of nothing.
    char more;
    int32_t got = 0;
    EXPECT_EQ(failureText([&] { server->read(&more, 1, got); }),
              "Read from named pipe failed\n - Pipe: " + pipeName("both") + "\n" + win32Lines(109, "ReadFile"));
    server->disconnect();
}

// Framed messages as the helper sends them: a 3-byte length, then the body. The reads that take
// them apart are served from what one receive brought, in order, whatever their sizes.
TEST(NamedPipeServer, SmallReadsTakeApartWhatArrivedTogether)
{
    com::AutoreleaseScope scope;
    com::NamedPipeServer* server = com::NamedPipeServer::create(pipeName("framed").c_str());
    std::string script = clientScript("big = bytes(i % 251 for i in range(40000))\n"
                                      "s.sendall(b'\\x05\\x00\\x00hello' + b'\\x40\\x9c\\x00' + big)\n"
                                      "s.recv(1)\n");
    pid_t client = platform::startProcess("/usr/bin/python3", {"-c", script, server->socketPath()}, "");
    server->expectClient(client);
    server->connect(10000);
    unsigned char length[3];
    char body[5];
    server->readAll(length, 3);
    server->readAll(body, 5);
    EXPECT_EQ(length[0], 5);
    EXPECT_EQ(std::string(body, 5), "hello");
    server->readAll(length, 3);
    int32_t size = length[0] + 256 * length[1] + 65536 * length[2];
    ASSERT_EQ(size, 40000);
    std::string big(size_t(size), '\0');
    for (int32_t done = 0; done < size;) {
        int32_t got = 0;
        server->read(big.data() + done, size - done, got);
        done += got;
    }
    for (int i = 0; i < size; ++i)
        ASSERT_EQ((unsigned char)big[size_t(i)], i % 251) << i;
    server->writeAll("!", 1);
    EXPECT_EQ(platform::waitForProcess(client), 0);
}

TEST(NamedPipeServer, ASecondServerOnTheNameFails)
{
    com::AutoreleaseScope scope;
    com::NamedPipeServer* first = com::NamedPipeServer::create(pipeName("second").c_str());
    EXPECT_EQ(failureText([] { com::NamedPipeServer::create(pipeName("second").c_str()); }),
              "Could not create named pipe\n - Pipe: " + pipeName("second") + "\n" + win32Lines(5, "CreateNamedPipe"));
    first->close();
    EXPECT_NO_THROW(com::NamedPipeServer::create(pipeName("second").c_str()));
}

TEST(NamedPipeServer, ConnectTimesOut)
{
    com::AutoreleaseScope scope;
    com::NamedPipeServer* server = com::NamedPipeServer::create(pipeName("timeout").c_str());
    auto start = Clock::now();
    EXPECT_EQ(failureText([&] { server->connect(1500); }),
              "Server connection failed on named pipe\n - Pipe: " + pipeName("timeout") + "\n" +
                  win32Lines(995, "GetOverlappedResult"));
    EXPECT_GE(millisecondsSince(start), 1400);
    EXPECT_LT(millisecondsSince(start), 5000);
}

TEST(NamedPipeServer, AClientThatCameFirstIsTakenAtOnce)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    com::NamedPipeServer* server = com::NamedPipeServer::create(pipeName("early").c_str());
    pid_t client = startClient(server->socketPath(), folder.native() + "reply.bin", 1.0);
    // Wait for the client to say it has connected: a loaded machine may start python slowly.
    std::string marker = folder.native() + "reply.bin.connected";
    for (int i = 0; i < 500 && !platform::system::access(marker, F_OK); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(platform::system::access(marker, F_OK));
    auto start = Clock::now();
    server->connect(10000);
    EXPECT_LT(millisecondsSince(start), 400);
    char request[4];
    server->readAll(request, 4);
    server->writeAll("pong", 4);
    EXPECT_EQ(platform::waitForProcess(client), 0);
}

TEST(NamedPipeServer, AStopRequestEndsTheWaitForAClient)
{
    com::Process process;
    com::AutoreleaseRoot root;
    class Waiter : public com::Thread {
    public:
        int32_t run(com::Progress*) override
        {
            com::NamedPipeServer::create(pipeName("stop").c_str())->connect(-1);
            return 0;
        }
        void didFinish(e::Trace* trace) override
        {
            text = e::Trace::text(trace).cString();
            finished = true;
        }
        std::atomic<bool> finished{false};
        std::string text;
    };
    com::Retained<Waiter> waiter;
    waiter.adopt(new Waiter());
    waiter->threadStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    waiter->terminate();
    ASSERT_TRUE(pumpUntil(
        process, [&] { return waiter->finished.load(); }, 5000));
    EXPECT_EQ(waiter->text,
              "Server connection failed on named pipe\n - Pipe: " + pipeName("stop") + "\n" +
                  win32Lines(995, "GetOverlappedResult"));
}
