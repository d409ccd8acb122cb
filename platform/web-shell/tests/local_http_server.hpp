/*
 * The constructor opens the listener and starts one background thread, which handles connections
 * strictly one after another. The route function runs on that thread, so whatever it reads is
 * shared with the test's own thread. The destructor stops the loop by shutting the listener down
 * and then waits for the thread.
 */
#pragma once
/// A loopback HTTP/1.1 server for tests: answers each request with what `route` returns for its
/// method and path, then closes the connection. Counts the requests it served.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace vantor::web_shell::testing {

class LocalHttpServer {
public:
    /// Returns the whole response: status line, headers and body.
    using Route = std::function<std::string(const std::string& method, const std::string& path)>;

    explicit LocalHttpServer(Route route) : route_(std::move(route)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        // The port was left at 0 for the system to pick a free one; getsockname then tells which
        // it chose.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, since serve uses the listener and the port must be known before a test
        // asks for the address.
        thread_ = std::thread([this] { serve(); });
    }

    // Shutting the listener down makes the blocked accept fail, which ends serve. The join then
    // waits for any request still being answered.
    ~LocalHttpServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    [[nodiscard]] std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] int served() const { return served_.load(); }

    // Each line in `headers` must bring its own "\r\n", as in "Location: /loop\r\n"; the "\r\n"
    // added after them is the blank line before the body.
    static std::string respond(int status, const std::string& headers, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    void serve() {
        for (;;) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // Reads up to the blank line that ends the headers. A request body isn't waited for or
            // looked at.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // For "GET /inside HTTP/1.1" the spaces are at 3 and 11, so the method is the first 3
            // characters and the path the 7 from index 4.
            const auto space = request.find(' ');
            const auto path_end = request.find(' ', space + 1);
            const std::string response =
                route_(request.substr(0, space), request.substr(space + 1, path_end - space - 1));
            // Raised before the send, so a client that has its answer already finds itself
            // counted.
            ++served_;
            (void)::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    Route route_;
    int listener_ = -1;
    unsigned short port_ = 0;
    // Written by the server's thread and read by the test's, hence atomic.
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace vantor::web_shell::testing
