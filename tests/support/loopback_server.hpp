#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velarion {

/// An HTTP server on a free loopback port that gives every request the same reply.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Further header lines, each with its line end. With "Transfer-Encoding" among them, the body
        /// is sent as it stands.
        std::string headers{};
    };

    /// Without a reply it takes connections and never answers them.
    explicit LoopbackServer(std::optional<Reply> reply);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123". Connections to it are refused once the server is gone.
    const std::string& address() const { return address_; }
    /// The first line of each request so far, such as "GET /api/ip HTTP/1.1".
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int connection);

    std::optional<Reply> reply_;
    int listener_;
    std::string address_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace velarion
