/*
 * Drives one curl easy handle through a multi handle, so that a transfer moves on in short steps
 * on the caller's thread. The constructor sets it up and takes the first step, and `IsDone` takes
 * the others through `Advance`. When the transfer ends, `Advance` stores the error, if there is
 * one, and drops `_transfer`; its absence is what marks the request as done.
 */
#include "platform/device/http_request.h"

#include <array>

#include <curl/curl.h>

#include "platform/device/device.h"

namespace Platform {
namespace {

constexpr long MostRedirects = 5;
constexpr int LongestSleepMs = 100;

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Checked before appending, so the body never grows past the limit: 1,048,576 bytes pass, and
    // one more ends the transfer with an error.
    if (body.size() + count > HttpRequest::MostBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

}  // namespace

// Members are destroyed in reverse order, so `reason` outlives the handle that writes to it. The
// destructor's body runs before that and detaches the two handles while both exist.
struct HttpRequest::Transfer {
    std::array<char, CURL_ERROR_SIZE> reason{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};

    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }
};

HttpRequest::HttpRequest(const std::string& url, TimeSpan timeout) {
    // With no transfer made, `IsDone` is true at once and the error is already there to read.
    if (!Device::IsOnline()) {
        _error = "There is no internet connection.";
        return;
    }

    _transfer = std::make_unique<Transfer>();
    CURL* easy = _transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    // Rounded up because curl takes 0 as no time-out at all: 0.4 ms becomes 1 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{std::chrono::ceil<std::chrono::milliseconds>(timeout).count()});
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _transfer->reason.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // Curl keeps this address for the whole transfer, so the object must stay where it is.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
    curl_multi_add_handle(_transfer->multi.get(), easy);
    Advance();
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
    if (_transfer) Advance();
    while (_transfer && Device::IsLockstep()) {
        // Sleeps until a socket has something to do, or for 100 ms at most, so the loop does not
        // spin.
        curl_multi_poll(_transfer->multi.get(), nullptr, 0, LongestSleepMs, nullptr);
        Advance();
    }
    return !_transfer;
}

void HttpRequest::Advance() {
    int count = 0;
    if (curl_multi_perform(_transfer->multi.get(), &count) == CURLM_OK && count > 0) return;

    const CURLMsg* message = curl_multi_info_read(_transfer->multi.get(), &count);
    // No message means that the multi handle itself failed, which must not pass for success. The
    // error text is copied out before the reset, since `reason` goes with the transfer.
    if (const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT; code != CURLE_OK) {
        _error = _transfer->reason.front() ? _transfer->reason.data() : curl_easy_strerror(code);
    }
    _transfer.reset();
}

}  // namespace Platform
