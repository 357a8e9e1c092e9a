/*
 * Runs the HTTP client against a real server in the same process. Requests are posted from the
 * test's thread, and their callbacks run there too, from Poll. The tests cover form encoding, the
 * ways a request can fail, requests that never end, and the order of replies and retries.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/desktop/services/CurlHttp.h"
#include "support/PostAndWait.h"

namespace lake {
namespace {

/// A server on loopback with one path for each way of answering.
class CurlHttpTest : public testing::Test {
protected:
    using Request = httplib::Request;
    using Response = httplib::Response;

    CurlHttpTest() {
        // Each connection ends after one request, so no idle one keeps a server thread waiting.
        _server.set_keep_alive_max_count(1);
        _server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Content-Type") + " " + request.body;
        });
        _server.Post("/fail", [](const Request&, Response& response) { response.status = 500; });
        _server.Post("/flood", [](const Request&, Response& response) { response.body.assign(2'000'000, 'x'); });
        // Promises 100 bytes, sends 4 and breaks off.
        _server.Post("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // The handler must be copyable, so it holds a shared future. A promise can be set only
        // once, so a test may reach this path just once.
        _server.Post("/hang", [this, testOver = _testOver.get_future().share()](const Request&, Response&) {
            hanging.set_value();
            testOver.wait();
        });
        // The port is bound before the thread starts, so the address is known here and is free of
        // clashes with other programs.
        url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~CurlHttpTest() override {
        // A handler may still be waiting in "/hang". It has to be let go first, or the server's
        // thread could not finish and the join would block.
        _testOver.set_value();
        _server.stop();
    }

    std::unique_ptr<Http> http = MakeCurlHttp();
    std::string url;
    std::promise<void> hanging;

private:
    std::promise<void> _testOver;
    httplib::Server _server;
    // Declared last, so it is joined before the server it runs on is destroyed.
    std::jthread _thread;
};

TEST_F(CurlHttpTest, PostsFormsInOrderAndAnEmptyOneAsAForm) {
    // A space becomes "+", a real plus "%2B", and "é" its two UTF-8 bytes.
    EXPECT_EQ(PostAndWait(*http, {url + "/echo", {{"name", "a b&c=é+"}, {"empty", ""}}}).body,
              "application/x-www-form-urlencoded name=a+b%26c%3D%C3%A9%2B&empty=");
    EXPECT_EQ(PostAndWait(*http, {url + "/echo"}).body, "application/x-www-form-urlencoded ");
}

TEST_F(CurlHttpTest, EveryKindOfFailureEndsInOneFailedReply) {
    EXPECT_EQ(PostAndWait(*http, {url + "/fail"}).status, 500);
    const HttpRequest requests[] = {
        {url + "/flood"},       {url + "/cut"},         {.url = url + "/hang", .timeLimit = 0.05},
        {"http://127.0.0.1:1"}, {"file:///etc/passwd"}, {""},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = PostAndWait(*http, request);
        EXPECT_FALSE(reply.Succeeded()) << request.url;
        // Holds for "/cut" too, though four bytes of its body had arrived.
        EXPECT_EQ(reply.body, "");
        EXPECT_NE(reply.error, "no callback");
    }
}

TEST_F(CurlHttpTest, AHangingRequestHoldsUpNeitherOthersNorTheExit) {
    http->Post({.url = url + "/hang", .timeLimit = 3600}, [](const HttpReply&) { ADD_FAILURE(); });
    // Goes on only once the server is inside the handler, so the next request really runs beside a
    // hanging one.
    hanging.get_future().wait();

    bool answered = false;
    http->Post({url + "/echo"}, [&](const HttpReply&) { answered = true; });
    while (!answered) http->Poll();
    // The handler is let go only in the fixture's destructor, so this must abandon the request
    // rather than wait for it, and without calling its callback.
    http.reset();
}

TEST_F(CurlHttpTest, RepliesComeOnlyFromAPollAndARetryFromTheNext) {
    for (const auto& client : {MakeCurlHttp(), MakeOfflineHttp()}) {
        int replies = 0;
        Http::OnReply retry = [&](const HttpReply&) {
            if (++replies < 3) client->Post({url + "/fail"}, retry);
        };
        client->Post({url + "/fail"}, retry);
        // Before poll number n there have been exactly n replies: waiting alone delivers none, and
        // a retry posted from a callback isn't answered within the same Poll. The third reply
        // posts nothing more.
        for (int polls = 0; polls <= 3; ++polls) {
            client->WaitForReplies(30);
            EXPECT_EQ(replies, polls);
            client->Poll();
        }
    }
}

}  // namespace
}  // namespace lake
