#include "platform/http.hpp"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "platform/sdl.hpp"

namespace velarion {
namespace {

constexpr long timeoutSeconds = 20;
constexpr long mostRedirects = 3;

/// Shared by a request and its thread; whichever ends last frees it.
struct Exchange {
    std::string received;
    bool succeeded = false;
    /// Once set, the thread no longer touches the two members above.
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* exchange) {
    std::string& received = static_cast<Exchange*>(exchange)->received;
    if (received.size() + count > longestWebReply) return 0;
    received.append(data, count);
    return count;
}

int shouldStop(void* exchange, curl_off_t /*toReceive*/, curl_off_t /*received*/, curl_off_t /*toSend*/,
               curl_off_t /*sent*/) {
    return static_cast<Exchange*>(exchange)->abandoned;
}

bool fetch(const std::string& address, Exchange& exchange) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const sdl::Owned<CURL, curl_easy_cleanup> curl(ready ? curl_easy_init() : nullptr);
    if (!curl) return false;

    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_TIMEOUT, timeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &exchange);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &shouldStop);
    set(CURLOPT_XFERINFODATA, &exchange);

    long status = 0;
    if (curl_easy_perform(curl.get()) == CURLE_OK)
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
}

class CurlRequest : public WebRequest {
public:
    explicit CurlRequest(const std::string& address) {
        std::thread([address, exchange = exchange_] {
            exchange->succeeded = fetch(address, *exchange);
            exchange->done = true;
        }).detach();
    }
    ~CurlRequest() override { exchange_->abandoned = true; }

    bool done() const override { return exchange_->done; }
    std::optional<std::string> body() const override {
        return done() && exchange_->succeeded ? std::optional(exchange_->received) : std::nullopt;
    }

private:
    std::shared_ptr<Exchange> exchange_ = std::make_shared<Exchange>();
};

}  // namespace

std::unique_ptr<WebRequest> httpGet(const std::string& address) {
    return std::make_unique<CurlRequest>(address);
}

}  // namespace velarion
