/*
 * Sends form posts with libcurl on a worker thread that starts with the first `Post`. The main
 * thread keeps the callbacks and puts numbered requests into one mailbox; the worker runs them
 * side by side and puts replies into another. `Poll` then matches replies to callbacks and calls
 * them on the thread that polls. The offline variant answers each request with an error at a later
 * `Poll`.
 */
#include "platform/desktop/services/CurlHttp.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/services/CallQueue.h"

namespace lake {
namespace {

constexpr size_t kMaxReplySize = 1 << 20;
// The length hardly matters, since new requests and shutdown wake the worker, and curl's own
// timeouts end the wait earlier.
constexpr int kIdleWaitMilliseconds = 3'600'000;

// The colon is part of the match, so a longer host name that merely begins with `localhost`
// doesn't pass.
bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

/// Writing to a TLS connection that the server has closed would otherwise end the process.
void BlockBrokenPipeSignal() {
    // The mask applies to the calling thread alone, so this has to run on the worker, which does
    // the writing.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// One request on its way, on the worker's side.
class Transfer {
public:
    Transfer(CURLM* multi, int id, const HttpRequest& request) : _multi(multi), _id(id) {
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Curl must take a copy, as the encoded form is gone after this statement.
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.fields).c_str());
        // Curl reads 0 as no limit, so 0.0004 s, which would be cut to 0, becomes 1 ms.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeLimit * 1000)));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a transfer must stay where it was built.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up would wait for a name lookup that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        if (IsLoopback(request.url)) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    CURL* Handle() const { return _easy; }
    int Id() const { return _id; }

    // Call it once, since it moves the body out. An HTTP status such as 404 is a reply like any
    // other; only a failed transfer gives an error.
    HttpReply TakeReply(CURLcode result) {
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(_body)};
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // Ends the whole transfer, so a reply above 1 MiB arrives as an error and never cut short.
        if (body.size() + count > kMaxReplySize) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    int _id;
    std::string _body;
};

/// Callbacks never leave the main thread: requests and replies cross over under a number.
class CurlHttp final : public Http {
public:
    ~CurlHttp() override {
        if (!_multi) return;
        // The stop is requested before the wake-up, so the worker sees it on waking. It is joined
        // before the cleanup because its unfinished transfers still detach themselves from
        // `_multi`.
        _worker.request_stop();
        curl_multi_wakeup(_multi);
        _worker.join();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Post(const HttpRequest& request, OnReply onReply) override {
        if (!_multi) Start();
        _callbacks.emplace(++_lastId, std::move(onReply));
        const std::lock_guard lock(_mutex);
        _requests.emplace_back(_lastId, request);
        curl_multi_wakeup(_multi);
    }

    void Poll() override {
        // The mailbox is emptied under the lock, but the callbacks run without it, so they can
        // call `Post`.
        for (const auto& [id, reply] : Take(_replies)) {
            if (const OnReply onReply = std::move(_callbacks.extract(id).mapped())) onReply(reply);
        }
    }

    void WaitForReplies(double maxSeconds) override {
        // Waits until each outstanding callback has its reply, or time runs out. It runs none of
        // them; that is left to `Poll`.
        std::unique_lock lock(_mutex);
        _replied.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                          [this] { return _replies.size() == _callbacks.size(); });
    }

private:
    template <class Message>
    using Mailbox = std::vector<std::pair<int, Message>>;

    template <class Message>
    Mailbox<Message> Take(Mailbox<Message>& mailbox) {
        const std::lock_guard lock(_mutex);
        return std::exchange(mailbox, {});
    }

    void Start() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // Started last, because the worker uses `_multi` from the beginning.
        _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    void Work(const std::stop_token& stop) {
        BlockBrokenPipeSignal();
        // Owns the running transfers. Those unfinished when the worker stops are dropped without a
        // reply.
        std::map<CURL*, std::unique_ptr<Transfer>> transfers;
        while (!stop.stop_requested()) {
            for (const auto& [id, request] : Take(_requests)) {
                auto transfer = std::make_unique<Transfer>(_multi, id, request);
                transfers[transfer->Handle()].swap(transfer);
            }
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* done = curl_multi_info_read(_multi, &count)) {
                const auto transfer = std::move(transfers.extract(done->easy_handle).mapped());
                // Declared after `transfer`, so the lock is released before the transfer is torn
                // down.
                const std::lock_guard lock(_mutex);
                _replies.emplace_back(transfer->Id(), transfer->TakeReply(done->data.result));
                _replied.notify_one();
            }
            // Curl remembers a wake-up that comes before the wait, so a request posted since the
            // mailbox was emptied isn't left lying.
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
    }

    int _lastId = 0;
    // Used without the lock, so `Post`, `Poll` and `WaitForReplies` belong on one thread.
    std::map<int, OnReply> _callbacks;
    CURLM* _multi = nullptr;
    std::jthread _worker;

    // Guards the two mailboxes.
    std::mutex _mutex;
    std::condition_variable _replied;
    Mailbox<HttpRequest> _requests;
    Mailbox<HttpReply> _replies;
};

class OfflineHttp final : public Http {
public:
    void Post(const HttpRequest& /*request*/, OnReply onReply) override {
        // Queued, so that the callback doesn't run inside `Post`, just as with a real connection.
        if (onReply) _failures.Add([onReply] { onReply({.error = "offline"}); });
    }

    void Poll() override { _failures.Run(); }
    void WaitForReplies(double /*maxSeconds*/) override {}

private:
    CallQueue _failures;
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp() {
    return std::make_unique<CurlHttp>();
}

std::unique_ptr<Http> MakeOfflineHttp() {
    return std::make_unique<OfflineHttp>();
}

}  // namespace lake
