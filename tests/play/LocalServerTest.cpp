#include <httplib.h>
#include <sys/resource.h>

#include "app/ProcessSettings.h"
#include "core/JsonWriter.h"
#include "online/GiftService.h"
#include "platform/local/LocalGifts.h"
#include "platform/local/LocalServer.h"
#include "play/PlayTest.h"
#include "play/RawSockets.h"

namespace tolmira {
namespace {

// A server held up by its clients answers only when their five seconds run out; a free one, on a busy
// machine, well within this.
constexpr auto kWellWithinAConnection = std::chrono::seconds(3);

// The local server of the signed-in game, as any other process on the machine reaches it.
class LocalServerTest : public PlayTest {
protected:
    LocalServerTest() {
        Play();
        backend = std::make_unique<LocalBackend>(Settings::Current());
        server = std::make_unique<LocalServer>(*backend);
        const std::string& address = server->Address();
        port = std::stoi(address.substr(address.rfind(':') + 1));
    }

    // A redemption of the first code that the local service knows.
    static std::string Redemption() {
        const std::string client = Settings::Current().storeClientId;
        return JsonWriter::Write(GiftRequest{client, Settings::Current().localServices.giftCodes.at(0).code,
                                             Context().TapTapLogin->OpenId, "2", 1,
                                             GiftRequest::GetSign(1, "2", client)});
    }

    // The status of the answer, or 0 for none.
    int Redeem(bool isCompressed = false) {
        httplib::Client client(server->Address());
        client.set_compress(isCompressed);
        client.set_read_timeout(std::chrono::seconds(20));  // as long as the game waits
        const httplib::Result answer =
            client.Post(GiftService::kSubmitPath, Redemption(), "application/json");
        return answer ? answer->status : 0;
    }

    std::unique_ptr<LocalBackend> backend;
    std::unique_ptr<LocalServer> server;
    int port = 0;
};

// A connection that has sent the start of a request line, and sends more of it when told.
class HalfRequest {
public:
    explicit HalfRequest(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address = raw::Loopback(port);
        if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no connection");
        Send("GET /");
    }
    HalfRequest(const HalfRequest&) = delete;
    HalfRequest& operator=(const HalfRequest&) = delete;
    ~HalfRequest() { close(socket_); }

    void Send(std::string_view bytes = "x") const {
        (void)!send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    // Whether the server has closed it, waiting at most that long for it.
    bool IsClosed(std::chrono::milliseconds wait = {}) const {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, static_cast<int>(wait.count())) > 0 && raw::HasPeerSpoken(socket_);
    }

private:
    int socket_;
};

const std::string kPost = "POST " + std::string(GiftService::kSubmitPath) + " HTTP/1.1\r\n";
const RawBytes kTrickledHeaders{kPost, "X-A: b\r\n", std::chrono::milliseconds(20)};

TEST_F(LocalServerTest, AHostileRequestIsCutShortAndTheNextIsServed) {
    const std::string block(64 * 1024, '0');
    constexpr std::size_t kMostBytes = 64 << 20;
    const struct {
        const char* Name;
        RawBytes Request;
    } cases[] = {
        {"a chunked body without end",
         {kPost + "Transfer-Encoding: chunked\r\n\r\n", "10000\r\n" + block + "\r\n", {}, kMostBytes}},
        {"a body longer than it may be",
         {kPost + "Content-Length: 1000000000000\r\n\r\n", block, {}, kMostBytes}},
        {"header lines without end", {kPost, "X-A: b\r\n", {}, kMostBytes}},
        {"a request line without end", {"GET /", block, {}, kMostBytes}},
        {"trickled header lines", kTrickledHeaders},
    };
    for (const auto& request : cases) {
        EXPECT_TRUE(RawClient(port, request.Request).IsCutShort()) << request.Name;
        EXPECT_EQ(httplib::Client(server->Address()).Get("/files/0/x")->status, 404) << request.Name;
    }
}

TEST_F(LocalServerTest, ACompressedRequestIsRefused) {
    EXPECT_EQ(Redeem(true), 415);
    EXPECT_EQ(Redeem(), 200);
}

// A redemption that the services answer later than the server gives a connection must not use the code up,
// and the server answers in time that it could not.
TEST_F(LocalServerTest, ARedemptionServedTooLateForItsClientIsNotMade) {
    constexpr auto kLongerThanAConnection = std::chrono::milliseconds(5500);
    backend->Run([=](Database&) { std::this_thread::sleep_for(kLongerThanAConnection); });
    EXPECT_EQ(Redeem(), 503);
    EXPECT_EQ(Redeem(), 200);
}

// The services' connection lives on, so a claim that fails in any way must leave no transaction open on it.
TEST_F(LocalServerTest, AClaimThatFailsInAnyWayIsRolledBack) {
    const std::string path = Settings::Current().localServices.folder + "/services.sqlite";
    Database database(path);
    const auto redeem = [&](const std::function<bool()>& isInTime) {
        return LocalGifts::Redeem(database, Settings::Current(), Redemption(), isInTime).Json;
    };
    EXPECT_THROW(redeem([]() -> bool { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_FALSE(database.IsInTransaction());
    EXPECT_THAT(redeem([] { return true; }), HasSubstr("content"));
    EXPECT_THAT(Database(path).Run("SELECT COUNT(*) FROM used_gift_codes"), ElementsAre(ElementsAre("1")));
}

// Those who send slowly wait for the rest of their requests on one thread between them.
TEST_F(LocalServerTest, AFewDozenTricklingClientsDoNotHoldUpARedemption) {
    const TricklingFlood flood(port, 40, std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Redeem(), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kWellWithinAConnection);
}

// The server reads 64 connections at a time, and a 65th closes the one that it has read the longest. Each
// of them keeps sending, so that none outlasts the server's patience.
TEST_F(LocalServerTest, OfSixtyFiveConnectionsBeingReadTheOldestIsClosed) {
    constexpr int kMostReading = 64;
    std::vector<std::unique_ptr<HalfRequest>> connections;
    const auto sendOnEach = [&] {
        for (const auto& connection : connections) connection->Send();
    };
    for (int count = 0; count <= kMostReading; ++count) {
        // In turn, so that the server accepts them in this order.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        connections.push_back(std::make_unique<HalfRequest>(port));
        if (count % 16 == 0) sendOnEach();
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!connections.front()->IsClosed(std::chrono::milliseconds(100)) &&
           std::chrono::steady_clock::now() < end)
        sendOnEach();
    EXPECT_TRUE(connections.front()->IsClosed());
    for (std::size_t later = 1; later < connections.size(); ++later)
        EXPECT_FALSE(connections[later]->IsClosed()) << later;
}

// A second of silence ends a connection, counted from the last byte heard and not from the accepting.
TEST_F(LocalServerTest, APatienceOfASecondCountsFromTheLastByteHeard) {
    // Far within the patience, so that a busy machine does not stretch a pause past it.
    constexpr auto kWithinPatience = std::chrono::milliseconds(200);
    const HalfRequest silent(port);
    const HalfRequest talking(port);
    // Past the patience, and well within the five seconds that a connection may last.
    for (int pause = 0; pause < 12; ++pause) {
        std::this_thread::sleep_for(kWithinPatience);
        EXPECT_FALSE(talking.IsClosed()) << pause;
        talking.Send();
    }
    EXPECT_TRUE(silent.IsClosed());
    EXPECT_FALSE(talking.IsClosed());
}

TEST_F(LocalServerTest, StoppingEndsTheRequestsInProgress) {
    RawClient client(port, kTrickledHeaders);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.reset();
    EXPECT_TRUE(client.IsCutShort());
}

// Holds the process's limit of open files at `most`, as long as it lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t most) {
        getrlimit(RLIMIT_NOFILE, &usual_);
        const rlimit held{most, usual_.rlim_max};
        isSet_ = most <= usual_.rlim_max && setrlimit(RLIMIT_NOFILE, &held) == 0;
    }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &usual_); }

    bool IsSet() const { return isSet_; }

private:
    rlimit usual_{};
    bool isSet_ = false;
};

TEST(ProcessSettings, LetTheGameOpenAsManyFilesAsTheSystemAllows) {
    constexpr rlim_t kUsualLimit = 1024;
    const DescriptorLimit limit(kUsualLimit);
    ProcessSettings::Make(ProcessSettings::Signals::Kill);
    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    EXPECT_EQ(now.rlim_cur, now.rlim_max);
}

// Another process may open thousands of connections and feed each a byte now and then. The game must
// still have descriptors to write its save with, and serve the next request as soon as they stop.
TEST_F(LocalServerTest, AFloodOfTricklingConnectionsNeitherStopsTheSaveNorOutlastsItself) {
    constexpr int kFlood = 3000;
    // What the game had to itself under the limit that the system sets by default.
    constexpr int kGamesOwn = 1024;
    // Far more than the server keeps at once, and far fewer than the flood.
    constexpr int kMostHeld = 100;
    constexpr auto kFloodTime = std::chrono::seconds(2);
    const DescriptorLimit limit(kFlood + kGamesOwn);
    if (!limit.IsSet()) GTEST_SKIP() << "the system allows too few open files";

    const int before = raw::OpenDescriptors();
    int mostHeld = 0;
    {
        TricklingFlood flood(port, kFlood, std::chrono::milliseconds(100));
        EXPECT_EQ(flood.Unopened(), 0);
        for (const auto end = std::chrono::steady_clock::now() + kFloodTime;
             std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
            EXPECT_TRUE(SaveStore().SaveFileNew(true));
            mostHeld = std::max(mostHeld, flood.OthersDescriptors() - before);
        }
    }
    EXPECT_LT(mostHeld, kMostHeld);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Redeem(), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kWellWithinAConnection);
}

}  // namespace
}  // namespace tolmira
