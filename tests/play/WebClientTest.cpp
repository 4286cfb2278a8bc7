/*
 * Sends requests through the game's own web client to servers on loopback and checks what it
 * accepts, refuses and reports. The fixture points apiUrl at a TestServer and launches the game.
 * Send() tests the device's client directly, while the last two tests go through HttpTool, which
 * unpacks an envelope and raises toasts. RawServer stands in where an answer has to break HTTP in
 * ways that httplib would not write.
 */
#include <openssl/x509.h>

#include "engine/Engine.h"
#include "play/PlayTest.h"
#include "play/RawSockets.h"
#include "play/TestServer.h"
#include "screens/web/HttpTool.h"

namespace tolmira {
namespace {

// Makes a certificate signed with its own key, which no known authority vouches for. The shared
// pointers free key and certificate on return, and OpenSSL's context holds its own references by
// then.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid from now for 3600 seconds, so its dates give the client no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class WebClient : public PlayTest {
protected:
    // The server is a member and so already listening when this body runs, which gives the
    // settings a real port. The toasts of the sign-in are dropped, so a test sees only its own.
    WebClient() {
        UseSettings(R"({"apiUrl": ")" + server.Address() + R"(/api"})");
        Launch();
        game->Toasts();
    }

    // Waits without a coroutine: Settle() lets the request run to its end, and only then may
    // await_resume() take the result.
    HttpResponse Send(const HttpRequest& request) {
        const Future<HttpResponse> answer = Engine::Current().Device().Send(request);
        game->Settle();
        return answer.await_resume();
    }

    TestServer server;
};

TEST_F(WebClient, OnlyWebAddressesAreFetchedAlsoAfterARedirect) {
    server.Answer([](const httplib::Request& request, httplib::Response& response) {
        // Answers a request that has a "to" with a redirect there. The request that follows has
        // none, so the chain ends after one step.
        if (request.has_param("to")) response.set_redirect(request.get_param_value("to"));
        response.body = "here";
    });
    const std::string file = "file://" + Folder() + "/settings.json";
    EXPECT_EQ(Send({.Url = server.Address() + "/?to=/next"}).Body, "here");
    // Both answers have the same body, so it is the path that shows that the redirect was
    // followed.
    EXPECT_EQ(server.LastRequest().path, "/next");
    for (const std::string& url : {file, server.Address() + "/?to=" + file, std::string("data:,x")})
        EXPECT_FALSE(Send({.Url = url}).Succeeded()) << url;
}

TEST_F(WebClient, AServerWithAnUnknownCertificateIsToldNothing) {
    TestServer impostor(SelfSignedServer());
    EXPECT_THAT(Send({.Url = impostor.Address("https")}).Error, HasSubstr("SSL handshake failed"));
    // Still the empty request from the start: the handshake failed before a method, path or header
    // was sent.
    EXPECT_EQ(impostor.LastRequest().method, "");
}

TEST_F(WebClient, AnAnswerThatNeverEndsFails) {
    // One byte each millisecond stays small and runs into the time limit. 100,000 bytes each
    // millisecond run into the size limit first.
    for (const std::size_t bytesAtATime : {1U, 100'000U}) {
        server.Answer([=](const httplib::Request& /*request*/, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [=](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Stops once the client has gone. Otherwise this provider would go on and the
                // server could not be stopped.
                return sink.is_writable() && sink.write(std::string(bytesAtATime, ' ').data(), bytesAtATime);
            });
        });
        HttpRequest request{.Url = server.Address()};
        // Only the slow answer gets a short limit. The fast one keeps the default, so that its
        // size is what ends it.
        if (bytesAtATime == 1) request.Timeout = std::chrono::milliseconds(100);
        EXPECT_THAT(Send(request).Error, HasSubstr(bytesAtATime == 1 ? "too long" : "too large"));
    }
}

// Each is refused for what it is, long before the time-out, and the client closes the connection.
TEST_F(WebClient, AHostileAnswerIsCutShortAndTheNextRequestWorks) {
    // 64 * 1024 is 65536, or 10000 in hexadecimal, which is the chunk size written below. The
    // zeros are also hexadecimal digits, so after the chunked header they read as a chunk size
    // that goes on and on.
    const std::string block(64 * 1024, '0');
    // 64 MiB, or 1024 blocks, bounds each answer, so that a client which read everything would
    // still come to an end and fail the checks.
    constexpr std::size_t kMostBytes = 64 << 20;
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* Name;
        RawBytes Answer;
    } cases[] = {
        {"a refusal without end", {"HTTP/1.1 401 No\r\n\r\n", block, {}, kMostBytes}},
        {"a compressed answer", {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n", block, {}, kMostBytes}},
        {"a status line without end", {"HTTP/1.1 200 ", block, {}, kMostBytes}},
        {"a header without end", {"HTTP/1.1 200 OK\r\nX-A: ", block, {}, kMostBytes}},
        {"header lines without end", {"HTTP/1.1 200 OK\r\n", "X-A: b\r\n", {}, kMostBytes}},
        {"interim answers without end", {"", "HTTP/1.1 100 Continue\r\n\r\n", {}, kMostBytes}},
        {"a chunk size without end", {chunked, block, {}, kMostBytes}},
        {"chunks without end", {chunked, "10000\r\n" + block + "\r\n", {}, kMostBytes}},
        {"redirects without end", {"HTTP/1.1 302 Go\r\nLocation: /x\r\n\r\n", block, {}, kMostBytes}},
    };
    server.Answer(200, "fine");
    for (const auto& answer : cases) {
        const RawServer hostile(answer.Answer);
        const HttpResponse response = Send({.Url = hostile.Address()});
        EXPECT_FALSE(response.Succeeded()) << answer.Name;
        EXPECT_THAT(response.Error, Not(HasSubstr("took too long"))) << answer.Name;
        // The client has to hang up itself and not read on to the last byte.
        EXPECT_TRUE(hostile.IsCutShort()) << answer.Name;
        // A plain request after each case shows that the refusal has left the client able to work.
        EXPECT_EQ(Send({.Url = server.Address()}).Body, "fine") << answer.Name;
    }
}

// Two lengths leave the body's end in doubt, which a server or a proxy between could read otherwise.
TEST_F(WebClient, AnAnswerWithTwoDifferentLengthsIsRefused) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n";
    // The same length twice is no contradiction, so this body of five characters is accepted.
    const RawServer sameTwice({head + "Content-Length: 5\r\n\r\nhello"});
    EXPECT_EQ(Send({.Url = sameTwice.Address()}).Body, "hello");
    const RawServer differing({head + "Content-Length: 6\r\n\r\nhello!"});
    const HttpResponse response = Send({.Url = differing.Address()});
    EXPECT_EQ(response.Error, "the answer's length cannot be read");
    // With 5 and 6 as lengths, neither "hello" nor "hello!" may be handed on.
    EXPECT_EQ(response.Body, "");
}

TEST_F(WebClient, OnlyASuccessfulEnvelopeReachesTheCallback) {
    std::vector<int> received;
    // Keys are read in either case, and a message shows only with a code other than 0. A status of
    // 400 or 404 fails although its envelope says 0, and so does data that is not an int.
    const struct {
        int Status;
        const char* Body;
        std::vector<std::string> Toasts;
    } cases[] = {
        {200, R"({"code": "0", "Message": "x", "data": 7})", {}},
        {200, R"({"Code": "1", "Message": "维护中", "Data": "none"})", {"维护中"}},
        {400, R"({"Code": "0", "Data": 8})", {"请求出错"}},
        {404, R"({"Code": "0", "Data": 8})", {"请求出错"}},
        {200, R"({"Code": "0", "Data": "none"})", {"请求出错"}},
        {200, "<html>", {"请求出错"}},
    };
    for (const auto& answer : cases) {
        server.Answer(answer.Status, answer.Body);
        HttpTool::Instance().Get<int>("2/rank",
                                      [&](bool, const auto& envelope) { received.push_back(envelope.Data); });
        game->Settle();
        EXPECT_EQ(game->Toasts(), answer.Toasts) << answer.Body;
    }
    // Six answers, one callback: the 8 of the refused answers never arrives.
    EXPECT_THAT(received, ElementsAre(7));
    // The address is apiUrl and the path put together as they are, so "/api" and "2/rank" give
    // "/api2/rank".
    EXPECT_EQ(server.LastRequest().path, "/api2/rank");
    // Six calls of Instance() have left a single object in the scene.
    EXPECT_THAT(game->Children("Canvas"), testing::Contains("HttpTool").Times(1));
}

TEST_F(WebClient, APostSendsItsParameterAsJson) {
    server.Answer(200, R"({"Code": "0"})");
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // no error.
    std::optional<bool> isError;
    HttpTool::Instance().Post("/gift", TapTapGiftModel{"金", 2},
                              [&](bool failed, const auto&) { isError = failed; });
    game->Settle();
    EXPECT_EQ(isError, false);
    EXPECT_EQ(server.LastRequest().body, R"({"Name":"金","Number":2})");
    EXPECT_EQ(server.LastRequest().get_header_value("Content-Type"), "application/json;charset=utf-8");
}

}  // namespace
}  // namespace tolmira
