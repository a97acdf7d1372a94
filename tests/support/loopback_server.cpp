/*
 * Serves HTTP from one background thread: serve accepts connections one after another, and answer
 * reads a request, notes its first line and sends the fixed reply. Only the list of requests needs
 * the mutex, since the reply and the listener are set before the thread starts.
 */
#include "support/loopback_server.hpp"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace velarion {

LoopbackServer::LoopbackServer(std::optional<Reply> reply)
    : reply_(std::move(reply)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    // The port is left at zero, so the system picks a free one, and getsockname writes it into
    // place for the address below. If socket failed, bind fails on its result too.
    if (::bind(listener_, generic, length) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, generic, &length) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    address_ = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // Shutting the listener down makes a waiting accept4 fail, which ends serve. The descriptor is
    // closed only after the join, so its number cannot be reused while the thread may still accept
    // on it.
    thread_.join();
    ::close(listener_);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::serve() {
    // Connections stay open until the server ends, so a client that gets no reply waits instead of
    // seeing the connection close.
    std::vector<int> connections;
    for (int connection = 0; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        answer(connections.emplace_back(connection));
    }
    for (const int connection : connections) ::close(connection);
}

void LoopbackServer::answer(int connection) {
    std::string request;
    // The blank line that ends the headers may be split between two reads, so the whole text so
    // far is searched each time.
    while (request.find("\r\n\r\n") == std::string::npos) {
        std::array<char, 1024> chunk{};
        const ssize_t count = ::read(connection, chunk.data(), chunk.size());
        // A client that leaves before its headers are complete is neither listed nor answered.
        if (count <= 0) return;
        request.append(chunk.data(), static_cast<std::size_t>(count));
    }
    {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.substr(0, request.find('\r')));
    }
    // The request is already listed by now, so tests can see it even on a server that never
    // replies.
    if (!reply_) return;
    std::string headers = reply_->headers;
    // A body of "hello" gets "Content-Length: 5". With Transfer-Encoding the body carries its own
    // framing, and a length must not be sent beside it.
    if (headers.find("Transfer-Encoding") == std::string::npos)
        headers += fmt::format("Content-Length: {}\r\n", reply_->body.size());
    const std::string message = fmt::format("HTTP/1.1 {} Reply\r\n{}Connection: close\r\n\r\n{}",
                                            reply_->status, headers, reply_->body);
    ::send(connection, message.data(), message.size(), MSG_NOSIGNAL);
}

}  // namespace velarion
