/*
 * Runs real servers on loopback ports and talks to them over sockets, to check how they cope with
 * clients that send garbage, stall, vanish or crowd in, and how they stop. Helpers start a server
 * and hand it back with its port; raw connections then send exact bytes. The server works on its
 * own thread, so its effects are awaited with a time limit. Client and server share one process,
 * so signals, descriptor counts and processor time cover both sides.
 */
#include "vantor/http/server.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include "eventually.hpp"
#include "vantor/http/loopback_client.hpp"

namespace vantor::http {
namespace {

using namespace std::chrono_literals;
using vantor::testing::eventually;

// The port is kept beside the server because the listener that knew it has been moved away.
struct Running {
    std::unique_ptr<Server> server;
    std::uint16_t port = 0;
};

// Port 0 lets the system pick a free one. "/" answers with 100,000 bytes, which tests multiply to
// overfill socket buffers, and "/small" with five, which shows that the server still responds.
Running start(std::uint16_t port = 0, ServerOptions options = {}) {
    auto router = std::make_shared<Router>();
    router->get("/", [](const Request&) { return Response::no_store("text/plain", std::string(100000, 'x')); });
    router->get("/small", [](const Request&) { return Response::bare(200, "small"); });
    auto listener = Listener::bind_loopback(port);
    EXPECT_TRUE(listener) << listener.error().message;
    // Has to be read before the listener is moved into the server.
    const auto bound = listener.value().port();
    auto server = Server::start(std::move(*listener), router, std::move(options));
    EXPECT_TRUE(server);
    return {std::move(server.value()), bound};
}

/// Descriptors the process holds open.
std::size_t open_descriptors() {
    // Reading the folder takes a descriptor of its own, which is counted too. Every count includes
    // it, so counts can be compared with each other but are one higher than the true figure.
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

TEST(Server, AnswersHeadWithTheHeadersOfGetAndNoBody) {
    auto running = start();
    const auto head = client::get(running.port, "/small", "HEAD");
    ASSERT_TRUE(head) << head.error().message;
    EXPECT_NE(head->find("Content-Length: 5\r\n"), std::string::npos);
    // Nothing may follow the blank line that ends the headers, although Content-Length still gives
    // the 5 bytes of "small".
    EXPECT_TRUE(head->ends_with("\r\n\r\n"));
    const auto get = client::get(running.port, "/small");
    ASSERT_TRUE(get) << get.error().message;
    EXPECT_TRUE(get->ends_with("\r\n\r\nsmall"));
}

TEST(Server, RefusesGarbageAndKeepsServing) {
    auto running = start();
    // What comes back is left open: the exchange only has to end without an error, and the server
    // has to answer the next client.
    for (std::string_view bytes : {"PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", "\x16\x03\x01 binary", "GET / HTTP/9\r\n\r\n"}) {
        const auto answer = client::exchange(running.port, bytes);
        EXPECT_TRUE(answer) << answer.error().message;
    }
    EXPECT_TRUE(client::get(running.port, "/small").value().ends_with("small"));
}

TEST(Server, AnAnswerMayEndItsConnectionAndUnreadableRequestsGetTheServersRefusal) {
    auto router = std::make_shared<Router>();
    router->get("/close", [](const Request&) { return Response{200, {}, "bye", Response::Ending::close}; });
    // Takes whatever no route matches and gives no answer, so the client should see the connection
    // close without a single byte.
    router->otherwise([](const Request&) { return Response::unanswered(); });
    auto listener = Listener::bind_loopback(0);
    ASSERT_TRUE(listener) << listener.error().message;
    const auto port = listener->port();
    ServerOptions options;
    options.unreadable = Response::bare(400, "unreadable");
    auto server = Server::start(std::move(*listener), router, std::move(options));
    ASSERT_TRUE(server) << server.error().message;

    // HTTP/1.1 keeps a connection open unless the answer ends it.
    const auto closed = client::exchange(port, "GET /close HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(closed) << closed.error().message;
    EXPECT_TRUE(closed->starts_with("HTTP/1.1 200 OK\r\n")) << *closed;
    EXPECT_NE(closed->find("Connection: close\r\n"), std::string::npos) << *closed;
    EXPECT_TRUE(closed->ends_with("\r\n\r\nbye"));
    EXPECT_EQ(client::exchange(port, "POST /anything HTTP/1.1\r\n\r\n"), Result<std::string>(""));
    // The first input is complete but is no HTTP request; the second breaks off inside a header.
    // Ending the sending side tells the server that the rest will not come, while the client can
    // still read the refusal.
    for (std::string_view bytes : {"\x16\x03\x01 binary\r\n\r\n", "GET /close HTTP/1.1\r\nHo"}) {
        auto connection = client::RawConnection::open(port);
        ASSERT_TRUE(connection);
        ASSERT_TRUE(connection->send(bytes));
        ASSERT_TRUE(connection->end_sending());
        const auto refused = connection->read_to_close(3s);
        ASSERT_TRUE(refused) << refused.error().message;
        EXPECT_TRUE(refused->starts_with("HTTP/1.1 400 Bad Request\r\n")) << bytes;
        EXPECT_TRUE(refused->ends_with("unreadable")) << bytes;
    }
}

TEST(Server, HalfSentRequestsAndStalledReadersHoldUpNeitherOthersNorTheStop) {
    auto running = start();
    auto half = client::RawConnection::open(running.port);
    ASSERT_TRUE(half) << half.error().message;
    // The blank line that would end the headers is left out, so the server keeps waiting for the
    // rest of this request.
    ASSERT_TRUE(half->send("GET /small HTTP/1.1\r\nHost: x\r\n"));
    // A client that asks for a large answer and never reads it fills the socket buffers.
    std::vector<client::RawConnection> stalled;
    for (int i = 0; i < 4; ++i) {
        stalled.push_back(std::move(client::RawConnection::open(running.port).value()));
        std::string many;
        // 40 requests for 100,000 bytes each make about 4 MB of answers per client, 16 MB for the
        // four.
        for (int r = 0; r < 40; ++r) many += "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_TRUE(stalled.back().send(many));
    }
    EXPECT_TRUE(client::get(running.port, "/small").value().ends_with("small"));
    const auto before = std::chrono::steady_clock::now();
    // The half-sent request and the unread answers are still pending here. A stop that waited for
    // them to finish would overrun the limit, and the server must no longer be running once the
    // call returns.
    running.server->stop();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, 1500ms);
    EXPECT_FALSE(running.server->running());
    EXPECT_TRUE(half->closed_by_server(1s));
}

// Writing to a reset connection raises SIGPIPE by default, which ends the process. The server runs
// inside the test's process, so an unhandled signal would take the whole test run down.
TEST(Server, AClientThatLeavesMidAnswerIsNoSignal) {
    auto running = start();
    // Taken once the server is up, so that its own lasting descriptors are part of the baseline.
    const std::size_t before = open_descriptors();
    for (int i = 0; i < 20; ++i) {
        auto leaving = client::RawConnection::open(running.port);
        ASSERT_TRUE(leaving) << leaving.error().message;
        std::string many;
        for (int r = 0; r < 20; ++r) many += "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_TRUE(leaving->send(many));
    }  // each closes with unread answers queued: the server's next write meets a reset connection
    // The clients' descriptors are closed: the server has met each reset once it has closed its own.
    EXPECT_TRUE(eventually([&] { return open_descriptors() <= before; })) << "the server let go of each";
    EXPECT_TRUE(client::get(running.port, "/small").value().ends_with("small"));
}

TEST(Server, AStopAndStartKeepsThePortAndSocketsAreCloseOnExec) {
    auto first = start();
    const auto port = first.port;
    // The lingering connection still occupies the port, and a plain bind would be refused because
    // of it. Binding the same port again therefore shows that the listener allows address reuse.
    auto connection = client::get(port, "/small");  // leaves a closed connection in TIME_WAIT
    first.server->stop();
    auto again = Listener::bind_loopback(port);
    ASSERT_TRUE(again) << again.error().message;
    // The descriptor now belongs to the test, which has to close it.
    const int fd = again->release();
    // Without this flag, a program started by the process would inherit the listening socket and
    // keep the port taken.
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    ::close(fd);
}

// The stop is called from a function the server itself runs. If it waited there for its own thread
// to end, it would never return.
TEST(Server, AHandlerMayStopItsOwnServer) {
    auto running = start();
    running.server->post([&server = *running.server] { server.stop(); });
    (void)eventually([&] { return !running.server->running(); });
    EXPECT_FALSE(running.server->running());
    EXPECT_FALSE(client::get(running.port, "/small"));
    // Stopping a server that has already stopped must do no harm.
    running.server->stop();
}

// With a cap of 3 and three silent connections held, the small request is the fourth to arrive.
// The server closes held[0], the oldest, and serves the newcomer; held[1] stays.
TEST(Server, AtTheCapTheOldestWaitingConnectionMakesRoomAndBusyOnesStay) {
    ServerOptions options;
    options.max_connections = 3;
    auto running = start(0, options);
    std::vector<client::RawConnection> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::move(client::RawConnection::open(running.port).value()));
    ASSERT_TRUE(client::get(running.port, "/small").value_or("").ends_with("small"));
    EXPECT_TRUE(held[0].closed_by_server(2s)) << "the oldest one that asked nothing went first";
    EXPECT_FALSE(held[1].closed_by_server(100ms));
    EXPECT_TRUE(client::get(running.port, "/small").value().ends_with("small"));

    // Clients that asked for large answers and do not read them are being served: none of them
    // is taken for idle, so a newcomer is turned away instead. They ask for 40 MB each: the socket
    // buffers on both sides grow to a few MB on loopback, and a client whose answers all fit in
    // them would rightly count as idle.
    std::vector<client::RawConnection> busy;
    // These three push out the silent connections that are left, so that the cap is filled by busy
    // clients alone when the extra one arrives.
    for (int i = 0; i < 3; ++i) {
        busy.push_back(std::move(client::RawConnection::open(running.port).value()));
        std::string many;
        for (int r = 0; r < 400; ++r) many += "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_TRUE(busy.back().send(many));
        std::this_thread::sleep_for(50ms);  // taken in before the next one
    }
    auto extra = client::RawConnection::open(running.port);
    ASSERT_TRUE(extra) << extra.error().message;
    EXPECT_TRUE(extra->closed_by_server(2s));
    // Checked after the newcomer was turned away: even the oldest busy connection must not have
    // been given up for it.
    EXPECT_FALSE(busy[0].closed_by_server(100ms));
}

/// A page that listens and never writes, as the overlay's do.
class Listening final : public SocketPeer {
public:
    void opened(Socket&) override {}
    void closed() override {}
};

// Like the plain start, but with a WebSocket route that makes a new silent peer for each
// connection, so no traffic from the server's side hides that a socket is idle.
Running start_with_socket(ServerOptions options) {
    auto router = std::make_shared<Router>();
    router->get("/small", [](const Request&) { return Response::bare(200, "small"); });
    router->socket("/ws", [] { return std::make_shared<Listening>(); });
    auto listener = Listener::bind_loopback(0).value();
    const auto bound = listener.port();
    return {std::move(Server::start(std::move(listener), router, std::move(options)).value()), bound};
}

/// A WebSocket handshake sent by hand, after which the client neither reads nor answers pings.
client::RawConnection upgraded(std::uint16_t port) {
    auto connection = client::RawConnection::open(port).value();
    EXPECT_TRUE(
        connection.send("GET /ws HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"));
    // Waiting for the 101 status makes sure that the connection counts as a socket before the test
    // goes on. A timeout yields an empty string and so fails the check.
    EXPECT_NE(connection.read_until("\r\n\r\n", 2s).value_or("").find(" 101 "), std::string::npos);
    return connection;
}

TEST(Server, IdleSocketsMakeRoomOnlyWhereAllowedAndAnUnansweredPingEndsOne) {
    // Two sockets fill the cap of 2. Where sockets may make room, the older one is closed and the
    // request is answered; otherwise both stay and the request gets nothing. The newer socket
    // survives either way.
    for (const bool sockets_make_room : {false, true}) {
        ServerOptions options;
        options.max_connections = 2;
        options.idle_sockets_make_room = sockets_make_room;
        auto running = start_with_socket(options);
        std::vector<client::RawConnection> sockets;
        sockets.push_back(upgraded(running.port));
        sockets.push_back(upgraded(running.port));
        EXPECT_EQ(client::get(running.port, "/small").value_or("").ends_with("small"), sockets_make_room);
        EXPECT_EQ(sockets[0].closed_by_server(1s), sockets_make_room);
        EXPECT_FALSE(sockets[1].closed_by_server(100ms));
    }

    ServerOptions options;
    // The client reads nothing, so the ping sent after 200 ms goes unanswered. The server has to
    // give up on it well before the 1500 ms checked below.
    options.socket_ping_after = 200ms;
    auto running = start_with_socket(options);
    auto deaf = upgraded(running.port);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(deaf.closed_by_server(3s));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1500ms);
}

// Adds up the time of all threads in the process, so it includes the server's.
std::chrono::nanoseconds process_cpu_time() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

// A connection that cannot be accepted stays pending and keeps the listener readable, so a loop
// that simply retried would use a full processor. The client can still connect, as the system
// completes the connection before the server accepts it.
TEST(Server, AcceptingWaitsWithoutSpinningWhileDescriptorsRunOut) {
    if (!client::DescriptorsTaken::kMeaningful) GTEST_SKIP() << "a sanitised build cannot run out of descriptors";
    auto running = start();
    client::DescriptorsTaken taken(1);
    ASSERT_TRUE(taken.taken());
    // The client takes the last descriptor, so the server has none to accept it with.
    auto waiting = client::RawConnection::open(running.port);
    const auto cpu_before = process_cpu_time();
    std::this_thread::sleep_for(300ms);  // the stretch over which the processor time is measured
    const auto cpu_used = process_cpu_time() - cpu_before;
    // Given back before the checks, so that the server can accept the waiting client.
    taken.give_back();
    ASSERT_TRUE(waiting) << waiting.error().message;
    // A spinning thread would use close to the whole 300 ms; a fifth of that is allowed.
    EXPECT_LT(cpu_used, 60ms) << "the server thread spun on the listener";
    ASSERT_TRUE(waiting->send("GET /small HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(waiting->closed_by_server(2s)) << "accepted and answered once descriptors are free";
    EXPECT_TRUE(client::get(running.port, "/small").value().ends_with("small"));
}

TEST(Server, ABusyPortFailsWithTheSystemsText) {
    // Has to stay alive to the end of the test, since it is what holds the port.
    auto running = start();
    auto second = Listener::bind_loopback(running.port);
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().message.find("Address already in use"), std::string::npos);
}

}  // namespace
}  // namespace vantor::http
