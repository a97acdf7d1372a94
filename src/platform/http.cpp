#include "platform/http.hpp"

#include <curl/curl.h>

#include <atomic>
#include <future>
#include <vector>

#include "platform/sdl.hpp"

namespace velarion {
namespace {

constexpr long timeoutSeconds = 20;
/// How soon a thread notices that its request was abandoned.
constexpr int pollMilliseconds = 10;

/// Shared by a request and its thread; whichever ends last frees it.
struct Exchange {
    bool tooLong() const { return bytesReceived > longestWebReply; }

    std::string body;
    std::size_t bytesReceived = 0;
    bool succeeded = false;
    /// Once set, the thread no longer touches the members above.
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

/// Only curl's trace hears of every byte: of headers, trailers and the framing of chunks too.
int countReceived(CURL* /*curl*/, curl_infotype kind, char* /*data*/, std::size_t count, void* exchange) {
    if (kind == CURLINFO_HEADER_IN || kind == CURLINFO_DATA_IN)
        static_cast<Exchange*>(exchange)->bytesReceived += count;
    return 0;
}

std::size_t keepBody(char* data, std::size_t /*one*/, std::size_t count, void* shared) {
    auto& exchange = *static_cast<Exchange*>(shared);
    if (exchange.tooLong()) return 0;
    exchange.body.append(data, count);
    return count;
}

bool transfer(CURL* curl, const Exchange& exchange) {
    const sdl::Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return false;
    int running = 0;
    while (!exchange.abandoned && !exchange.tooLong() &&
           curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const bool complete = outcome && outcome->data.result == CURLE_OK && !exchange.tooLong();
    curl_multi_remove_handle(multi.get(), curl);
    return complete;
}

bool fetch(const std::string& address, Exchange& exchange) {
    const sdl::Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    if (!curl) return false;

    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT, timeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &keepBody);
    set(CURLOPT_WRITEDATA, &exchange);
    set(CURLOPT_DEBUGFUNCTION, &countReceived);
    set(CURLOPT_DEBUGDATA, &exchange);
    set(CURLOPT_VERBOSE, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup that hangs.

    long status = 0;
    if (transfer(curl.get(), exchange)) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
}

/// Keeps the requests' threads, so that the last of them is out of curl before the libraries beneath it
/// are torn down at exit.
class Workers {
public:
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    void start(auto job) {
        std::erase_if(jobs_, [](const auto& old) {
            return old.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        jobs_.push_back(std::async(std::launch::async, std::move(job)));
    }

private:
    std::vector<std::future<void>> jobs_;
};

class CurlRequest : public WebRequest {
public:
    CurlRequest(Workers& workers, const std::string& address) {
        workers.start([address, exchange = exchange_] {
            exchange->succeeded = fetch(address, *exchange);
            exchange->done = true;
        });
    }
    ~CurlRequest() override { exchange_->abandoned = true; }

    bool done() const override { return exchange_->done; }
    std::optional<std::string> body() const override {
        return done() && exchange_->succeeded ? std::optional(exchange_->body) : std::nullopt;
    }

private:
    std::shared_ptr<Exchange> exchange_ = std::make_shared<Exchange>();
};

}  // namespace

std::unique_ptr<WebRequest> httpGet(const std::string& address) {
    static Workers workers;
    return std::make_unique<CurlRequest>(workers, address);
}

}  // namespace velarion
