/*
 * Runs an httplib server on a thread of its own and passes each GET and POST to the handler that
 * the test has set last. One mutex guards the handler and the last request, which the server's
 * threads and the test share.
 */
#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace tolmira {

// A web server on loopback that answers every request as the test has told it to.
class TestServer {
public:
    explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // Held while the handler runs, so a handler must not call Answer() or LastRequest():
            // the mutex cannot be locked twice by one thread.
            const std::scoped_lock lock(mutex_);
            last_ = request;
            handler_(request, response);
        };
        // One request for each connection, so no idle connection is kept open between requests.
        server_->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // The system picks a free port. It is bound before the thread starts, so Address() is
        // right once the constructor returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~TestServer() {
        // Makes listen_after_bind() return, without which the join would wait forever.
        server_->stop();
        thread_.join();
    }

    std::string Address(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }

    void Answer(httplib::Server::Handler handler) {
        const std::scoped_lock lock(mutex_);
        handler_ = std::move(handler);
    }

    void Answer(int status, const std::string& body) {
        Answer([=](const httplib::Request& /*request*/, httplib::Response& response) {
            response.status = status;
            response.body = body;
        });
    }

    // Gives a copy made under the lock. Its method is empty as long as no request has come.
    httplib::Request LastRequest() {
        const std::scoped_lock lock(mutex_);
        return last_;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::mutex mutex_;
    httplib::Server::Handler handler_ = [](const auto&, auto&) {};
    httplib::Request last_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace tolmira
