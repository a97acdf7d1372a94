/*
 * Checks httpGet against small servers on the local machine: which replies give a body, when a
 * request gives up and that requests run side by side. A test gives a LoopbackServer the reply to
 * send, or nullopt for silence, and fetch() waits for the request to finish. Failures of any kind
 * tried here end as nullopt.
 */
#include "platform/http.hpp"

#include <gmock/gmock.h>

#include "support/loopback_server.hpp"

namespace velarion {
namespace {

using Reply = LoopbackServer::Reply;

void waitUntil(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 10'000 && !condition(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A fatal assertion needs a void function and leaves only this one, so callers carry on after
    // a timeout.
    ASSERT_TRUE(condition());
}

std::optional<std::string> fetch(const std::string& address) {
    const auto request = httpGet(address);
    waitUntil([&] { return request->done(); });
    return request->body();
}

TEST(Http, GivesTheBodyOfAGoodReplyOnly) {
    // Used for its length alone: the limit covers head and body together, so the longest body is
    // what the head leaves over.
    constexpr std::string_view head =
        "HTTP/1.1 200 Reply\r\nContent-Length: 12345\r\nConnection: close\r\n\r\n";
    constexpr std::size_t longestBody = longestWebReply - head.size();
    const std::pair<Reply, bool> cases[] = {
        {{200, "hello"}, true},
        {{200, std::string(longestBody, 'x')}, true},
        {{200, std::string(longestBody + 1, 'x')}, false},
        {{302, "", "Location: /elsewhere\r\n"}, false},
        {{304, ""}, false},
        {{404, "gone"}, false},
        {{500, "broken"}, false},
    };
    for (const auto& [reply, good] : cases) {
        const LoopbackServer server(reply);
        EXPECT_TRUE(fetch(server.address() + "/a/b") == (good ? std::optional(reply.body) : std::nullopt))
            << reply.status << " with " << reply.body.size() << " bytes";
        // Exactly one request arrives, so the redirect in the 302 case was not followed.
        EXPECT_THAT(server.requests(), testing::ElementsAre("GET /a/b HTTP/1.1"));
    }
}

TEST(Http, GivesUpOnTooMuchOfAnythingWithoutWaitingForItsEnd) {
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    EXPECT_EQ(fetch(LoopbackServer(Reply{200, "2\r\nhi\r\n0\r\nA: b\r\n\r\n", chunked}).address()), "hi");

    std::string lines;
    while (lines.size() <= longestWebReply) lines += "Padding: 0123456789\r\n";
    // Each of these passes the limit before it is complete: in the headers, in the trailer, in a
    // chunk extension and in the body of a redirect.
    for (const Reply& unfinished : {
             Reply{200, "", chunked + lines},
             Reply{200, "0\r\n" + lines, chunked},
             Reply{200, "1;" + std::string(longestWebReply, 'x'), chunked},
             Reply{302, "fffffff\r\n" + lines, chunked + "Location: /elsewhere\r\n"},
         }) {
        EXPECT_EQ(fetch(LoopbackServer(unfinished).address()), std::nullopt);
    }
}

TEST(Http, FailsOnARefusedConnectionAndOnOtherAddresses) {
    // The temporary server is destroyed at the end of this statement, so the address no longer has
    // a listener.
    const std::string closed = LoopbackServer(std::nullopt).address();
    for (const std::string& address : {closed, std::string("file:///etc/passwd"), std::string("http://")}) {
        EXPECT_EQ(fetch(address), std::nullopt) << address;
    }
}

TEST(Http, AnUnansweredRequestHoldsUpNoOther) {
    const LoopbackServer silent(std::nullopt);
    const LoopbackServer prompt(Reply{200, "here"});
    const auto unanswered = httpGet(silent.address());
    // Makes sure the first request has reached the silent server, so both are really under way
    // together.
    waitUntil([&] { return !silent.requests().empty(); });
    EXPECT_EQ(fetch(prompt.address()), "here");
    EXPECT_FALSE(unanswered->done());
}

}  // namespace
}  // namespace velarion
