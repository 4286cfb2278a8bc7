#include "platform/local/BoundedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tolmira {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kUnsupportedMediaType = 415;
// How soon a waiting thread sees that the server stops.
constexpr std::chrono::milliseconds kSlice{50};
constexpr std::size_t kBufferBytes = 4096;

// When the connection that this thread serves was accepted; none for one that is dropped unread.
thread_local std::optional<SteadyClock::time_point> acceptedAt;

// Whether a pool took a task: newer versions of the library say, older ones return nothing.
using EnqueueResult = decltype(std::declval<httplib::TaskQueue&>().enqueue(std::function<void()>()));

// The threads that serve the connections, and those that wait for one. When too many wait, the one that has
// waited longest is dropped, on the thread that accepts them: it is the nearest to its end, and its client
// the likeliest to have given up.
class HoldingPool : public httplib::TaskQueue {
public:
    HoldingPool(std::size_t threads, std::size_t mostWaiting) : mostWaiting_(mostWaiting) {
        for (std::size_t thread = 0; thread < threads; ++thread) threads_.emplace_back([this] { Work(); });
    }
    HoldingPool(const HoldingPool&) = delete;
    HoldingPool& operator=(const HoldingPool&) = delete;
    ~HoldingPool() override { Stop(); }

    EnqueueResult enqueue(std::function<void()> serve) override {
        std::function<void()> dropped;
        {
            const std::scoped_lock lock(mutex_);
            if (!waiting_.empty() && waiting_.size() >= mostWaiting_) {
                dropped = std::move(waiting_.front().Serve);
                waiting_.pop_front();
            }
            waiting_.push_back({std::move(serve), SteadyClock::now()});
        }
        isWaiting_.notify_one();
        if (dropped) {
            acceptedAt.reset();
            dropped();
        }
        return static_cast<EnqueueResult>(true);  // taken
    }

    void shutdown() override { Stop(); }

private:
    struct Connection {
        std::function<void()> Serve;
        SteadyClock::time_point AcceptedAt;
    };

    // Serves what still waits, which the stopped server ends at once, so that every connection is closed.
    void Stop() {
        {
            const std::scoped_lock lock(mutex_);
            isShutDown_ = true;
        }
        isWaiting_.notify_all();
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }

    void Work() {
        for (;;) {
            Connection next;
            {
                std::unique_lock lock(mutex_);
                isWaiting_.wait(lock, [this] { return isShutDown_ || !waiting_.empty(); });
                if (waiting_.empty()) return;
                next = std::move(waiting_.front());
                waiting_.pop_front();
            }
            acceptedAt = next.AcceptedAt;
            next.Serve();
        }
    }

    const std::size_t mostWaiting_;
    std::mutex mutex_;
    std::condition_variable isWaiting_;
    std::deque<Connection> waiting_;
    bool isShutDown_ = false;
    std::vector<std::thread> threads_;
};

void ReadAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    if (address.ss_family == AF_INET && inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size())) {
        ip = text.data();
        port = ntohs(ipv4.sin_port);
    }
}

// A connection's socket within its limits. Once it has read its bytes or run out of time, it reads no more.
class BoundedStream : public httplib::Stream {
public:
    struct Limits {
        std::size_t MostBytes;
        std::chrono::milliseconds Patience;
        SteadyClock::time_point Deadline;
    };

    BoundedStream(socket_t socket, Limits limits, const std::atomic<socket_t>& listener)
        : socket_(socket), limits_(limits), listener_(listener) {}

    bool is_readable() const override { return start_ < end_ || Await(POLLIN, false); }
    bool is_writable() const override { return Await(POLLOUT, true); }

    ssize_t read(char* ptr, size_t size) override {
        if (start_ == end_) {
            if (bytesRead_ >= limits_.MostBytes || !Await(POLLIN, false)) return -1;
            const std::size_t most = std::min(buffer_.size(), limits_.MostBytes - bytesRead_);
            const ssize_t received = recv(socket_, buffer_.data(), most, 0);
            if (received <= 0) return received;
            bytesRead_ += static_cast<std::size_t>(received);
            start_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, end_ - start_);
        std::memcpy(ptr, buffer_.data() + start_, count);
        start_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Await(POLLOUT, true)) return -1;
        return send(socket_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            ReadAddress(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            ReadAddress(address, ip, port);
    }

    socket_t socket() const override { return socket_; }

private:
    // False when the time is up or the server stops first. A write that needs no wait is let through after
    // the deadline, so that a request read in time gets its answer.
    bool Await(short event, bool mayBeLate) const {
        pollfd ready{.fd = socket_, .events = event, .revents = 0};
        if (mayBeLate && poll(&ready, 1, 0) > 0) return true;
        const SteadyClock::time_point end = std::min(SteadyClock::now() + limits_.Patience, limits_.Deadline);
        for (SteadyClock::time_point now = SteadyClock::now(); now < end; now = SteadyClock::now()) {
            if (listener_ == INVALID_SOCKET) return false;
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
                std::min<SteadyClock::duration>(end - now, kSlice));
            const int count = poll(&ready, 1, static_cast<int>(wait.count()));
            if (count > 0) return true;
            if (count < 0 && errno != EINTR) return false;
        }
        return false;
    }

    socket_t socket_;
    Limits limits_;
    const std::atomic<socket_t>& listener_;
    std::array<char, kBufferBytes> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::size_t bytesRead_ = 0;
};

}  // namespace

BoundedServer::BoundedServer(Limits limits) : limits_(limits) {
    new_task_queue = [limits] { return new HoldingPool(limits.Threads, limits.MostWaiting); };
    set_payload_max_length(limits.MostBytes);
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const std::string encoding = request.get_header_value("Content-Encoding");
        if (encoding.empty() || encoding == "identity") return HandlerResponse::Unhandled;
        response.status = kUnsupportedMediaType;
        return HandlerResponse::Handled;
    });
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    if (!acceptedAt) {
        close(sock);
        return false;
    }
    BoundedStream stream(sock, {limits_.MostBytes, limits_.Patience, *acceptedAt + limits_.Longest},
                         svr_sock_);
    bool isClosed = false;
    // Newer versions of the library are handed both ends' addresses; older ones ask the stream for them.
    const bool isServed = [&](auto& server) {
        if constexpr (requires { server.process_request(stream, true, isClosed, nullptr); }) {
            return server.process_request(stream, true, isClosed, nullptr);
        } else {
            std::string remoteIp;
            std::string localIp;
            int remotePort = 0;
            int localPort = 0;
            stream.get_remote_ip_and_port(remoteIp, remotePort);
            stream.get_local_ip_and_port(localIp, localPort);
            return server.process_request(stream, remoteIp, remotePort, localIp, localPort, true, isClosed,
                                          nullptr);
        }
    }(*this);
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return isServed;
}

}  // namespace tolmira
