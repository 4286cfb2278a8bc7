#include "platform/local/LocalServer.h"

#include "core/JsonWriter.h"
#include "core/Log.h"
#include "online/StoreAccount.h"
#include "platform/local/BoundedServer.h"
#include "platform/local/LocalFailures.h"
#include "platform/local/LocalGifts.h"
#include "platform/local/LocalSaves.h"

namespace tolmira {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kThreads = 2;
// Of the connections that are read, and of those whose whole request waits for a thread: far more than the
// game itself opens at a time, and few enough that no other process can use up the game's descriptors through
// them. The game sends each request whole at once, so that a few dozen clients that send slowly do not stand
// in its way.
constexpr std::size_t kMostReading = 64;
constexpr std::size_t kMostWaiting = 14;
constexpr std::size_t kLargestRequest = 64 * 1024;  // head and body
// The longest that a silent client can keep its connection.
constexpr std::chrono::seconds kPatience{1};
// Well within the game's own wait for an answer, so that what it asks is either served while it waits or
// not at all.
constexpr std::chrono::seconds kLongestConnection{5};

constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr int kServiceUnavailable = 503;

void Send(httplib::Response& response, const LocalServer::Answer& answer) {
    response.status = answer.Status;
    response.set_content(answer.Json, "application/json");
}

void AddRoutes(httplib::Server& server, LocalBackend& backend) {
    server.Post(GiftService::kSubmitPath, [&backend](const auto& request, httplib::Response& response) {
        const auto redeem = [&settings = backend.GameSettings(), body = request.body](Database& database,
                                                                                      const auto& isInTime) {
            return LocalGifts::Redeem(database, settings, body, isInTime);
        };
        Send(response,
             backend.RunBefore(BoundedServer::Deadline(), redeem).value_or(LocalServer::Unanswered()));
    });
    server.Get(std::string(LocalServer::kFilesPath) + "([0-9a-f]{1,64})/.{1,255}",
               [&backend](const httplib::Request& request, httplib::Response& response) {
                   const auto read = [token = std::string(request.matches[1])](Database& database,
                                                                               const auto&) {
                       return LocalSaves::ReadFile(database, token);
                   };
                   const auto file = backend.RunBefore(BoundedServer::Deadline(), read);
                   if (file && *file) return response.set_content(**file, "application/octet-stream");
                   if (file) return void(response.status = kNotFound);
                   Send(response, LocalServer::Unanswered());
               });
    // A failure is the service's, never the request's: a StoreError says which in the player's words.
    server.set_exception_handler([](const auto&, httplib::Response& response, std::exception_ptr failure) {
        std::string message = LocalFailures::kFailed;
        try {
            std::rethrow_exception(std::move(failure));
        } catch (const std::exception& error) {
            Log::Error(error.what());
            if (dynamic_cast<const StoreError*>(&error)) message = error.what();
        }
        Send(response, LocalServer::ErrorAnswer(kServerError, message));
    });
}

}  // namespace

class LocalServer::Listener {
public:
    explicit Listener(LocalBackend& backend) {
        // The library's default would let another process share the port.
        server_.set_socket_options([](socket_t) {});
        AddRoutes(server_, backend);

        const int port = server_.bind_to_any_port(kHost);
        if (port < 0) throw StoreError("本地服务无法启动");
        Address = std::string("http://") + kHost + ":" + std::to_string(port);
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            hasEnded_ = true;
        });
    }

    ~Listener() {
        // A stop that comes before the listening would be lost.
        while (!server_.is_running() && !hasEnded_) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }

    std::string Address;

private:
    BoundedServer server_{
        {kThreads, kMostReading, kMostWaiting, kLargestRequest, kPatience, kLongestConnection}};
    std::atomic<bool> hasEnded_ = false;
    std::thread thread_;
};

LocalServer::Answer LocalServer::ErrorAnswer(int status, const std::string& message) {
    return {status, R"({"message":)" + JsonWriter::Write(message) + "}"};
}

LocalServer::Answer LocalServer::Unanswered() {
    return ErrorAnswer(kServiceUnavailable, LocalFailures::kBusy);
}

LocalServer::LocalServer(LocalBackend& backend) : backend_(backend) {}
LocalServer::~LocalServer() = default;

const std::string& LocalServer::Address() {
    if (!listener_) listener_ = std::make_unique<Listener>(backend_);
    return listener_->Address;
}

}  // namespace tolmira
