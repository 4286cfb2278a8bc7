#include "platform/local/BoundedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tolmira {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kUnsupportedMediaType = 415;
// How soon a waiting thread sees that the server stops, when nothing else wakes it.
constexpr std::chrono::milliseconds kSlice{50};
constexpr std::size_t kBufferBytes = 4096;

// When the connection that this thread answers ends.
thread_local SteadyClock::time_point answeringUntil;

// Whether a pool took a task: newer versions of the library say, older ones return nothing.
using EnqueueResult = decltype(std::declval<httplib::TaskQueue&>().enqueue(std::function<void()>()));

// Whether the bytes hold a whole request: its head, and as many bytes after it as the head gives its body. A
// head that gives no length, or one that cannot be read, is whole by itself; the library refuses a body that
// it was not given.
bool IsWhole(std::string_view bytes) {
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    constexpr std::string_view kLength = "\r\ncontent-length:";
    const std::size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) return false;
    std::string head(bytes.substr(0, headEnd + 2));
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    std::size_t value = head.find(kLength);
    if (value == std::string::npos) return true;
    value = head.find_first_not_of(" \t", value + kLength.size());
    std::size_t length = 0;
    const char* const digits = head.data() + std::min(value, head.size());
    const auto read = std::from_chars(digits, head.data() + head.size(), length);
    return read.ec != std::errc() || bytes.size() - headEnd - kHeadEnd.size() >= length;
}

// The threads that read the connections and answer their requests. The library hands each connection that
// it accepts to `enqueue`, which takes it to be read at once.
class HoldingPool : public httplib::TaskQueue {
public:
    struct Connection {
        socket_t Socket = INVALID_SOCKET;
        std::uint64_t Number = 0;  // in the order of accepting
        SteadyClock::time_point AcceptedAt;
        SteadyClock::time_point HeardAt;
        std::string Request;
    };
    using Answer = std::function<void(Connection&)>;

    HoldingPool(const BoundedServer::Limits& limits, Answer answer)
        : limits_(limits), answer_(std::move(answer)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        reader_ = std::thread([this] { Read(); });
        for (std::size_t thread = 0; thread < limits.Threads; ++thread)
            answerers_.emplace_back([this] { Work(); });
    }
    HoldingPool(const HoldingPool&) = delete;
    HoldingPool& operator=(const HoldingPool&) = delete;
    ~HoldingPool() override {
        Stop();
        if (wake_ >= 0) close(wake_);
    }

    EnqueueResult enqueue(std::function<void()> take) override {
        accepting = this;
        take();
        accepting = nullptr;
        return static_cast<EnqueueResult>(true);  // taken
    }

    void shutdown() override { Stop(); }

    // On the thread that accepts, within `enqueue`.
    static void Take(socket_t socket) { accepting->Add(socket); }

private:
    static thread_local HoldingPool* accepting;

    void Add(socket_t socket) {
        {
            const std::scoped_lock lock(mutex_);
            const SteadyClock::time_point now = SteadyClock::now();
            Keep(reading_, limits_.MostReading, {socket, ++accepted_, now, now, {}});
        }
        Wake();
    }

    // Makes room for one more by closing the oldest.
    static void Keep(std::deque<Connection>& connections, std::size_t most, Connection connection) {
        if (!connections.empty() && connections.size() >= most) {
            close(connections.front().Socket);
            connections.pop_front();
        }
        connections.push_back(std::move(connection));
    }

    void Wake() const {
        const std::uint64_t one = 1;
        (void)!write(wake_, &one, sizeof one);
    }

    void Stop() {
        {
            const std::scoped_lock lock(mutex_);
            if (isShutDown_) return;
            isShutDown_ = true;
        }
        Wake();
        isWaiting_.notify_all();
        if (reader_.joinable()) reader_.join();
        for (std::thread& thread : answerers_) {
            if (thread.joinable()) thread.join();
        }
        for (const std::deque<Connection>* connections : {&reading_, &waiting_}) {
            for (const Connection& connection : *connections) close(connection.Socket);
        }
    }

    // Waits for bytes on every connection that is being read, and for the end of each one's time.
    void Read() {
        std::vector<pollfd> ready;
        std::vector<std::uint64_t> numbers;
        for (;;) {
            int wait = -1;
            {
                const std::scoped_lock lock(mutex_);
                if (isShutDown_) return;
                const SteadyClock::time_point now = SteadyClock::now();
                std::erase_if(reading_, [&](const Connection& connection) {
                    const SteadyClock::time_point end = std::min(connection.AcceptedAt + limits_.Longest,
                                                                 connection.HeardAt + limits_.Patience);
                    if (now < end) {
                        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
                        wait = wait < 0 ? static_cast<int>(left) : std::min(wait, static_cast<int>(left));
                        return false;
                    }
                    close(connection.Socket);
                    return true;
                });
                ready.assign(1, {.fd = wake_, .events = POLLIN, .revents = 0});
                numbers.clear();
                for (const Connection& connection : reading_) {
                    ready.push_back({.fd = connection.Socket, .events = POLLIN, .revents = 0});
                    numbers.push_back(connection.Number);
                }
            }
            // Without its own wake-up, it looks for new connections and the end now and then.
            if (wake_ < 0 && (wait < 0 || wait > kSlice.count())) wait = static_cast<int>(kSlice.count());
            if (poll(ready.data(), ready.size(), wait) <= 0) continue;
            std::uint64_t woken = 0;
            if (ready[0].revents != 0) (void)!::read(wake_, &woken, sizeof woken);
            const std::scoped_lock lock(mutex_);
            for (std::size_t index = 1; index < ready.size(); ++index) {
                if (ready[index].revents != 0) Receive(numbers[index - 1]);
            }
        }
    }

    // Reads what has come on the connection, if it is still read. Holds the lock.
    void Receive(std::uint64_t number) {
        const auto connection = std::ranges::lower_bound(reading_, number, {}, &Connection::Number);
        if (connection == reading_.end() || connection->Number != number) return;  // closed meanwhile
        std::array<char, kBufferBytes> buffer{};
        const std::size_t most = std::min(buffer.size(), limits_.MostBytes - connection->Request.size());
        const ssize_t received = recv(connection->Socket, buffer.data(), most, MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (received <= 0) {
            close(connection->Socket);
            reading_.erase(connection);
            return;
        }
        connection->Request.append(buffer.data(), static_cast<std::size_t>(received));
        connection->HeardAt = SteadyClock::now();
        if (!IsWhole(connection->Request) && connection->Request.size() < limits_.MostBytes) return;
        Keep(waiting_, limits_.MostWaiting, std::move(*connection));
        reading_.erase(connection);
        isWaiting_.notify_one();
    }

    void Work() {
        for (;;) {
            Connection next;
            {
                std::unique_lock lock(mutex_);
                isWaiting_.wait(lock, [this] { return isShutDown_ || !waiting_.empty(); });
                if (isShutDown_) return;
                next = std::move(waiting_.front());
                waiting_.pop_front();
            }
            answer_(next);
        }
    }

    const BoundedServer::Limits limits_;
    const Answer answer_;
    const int wake_;
    std::mutex mutex_;
    std::condition_variable isWaiting_;
    std::deque<Connection> reading_;  // in the order of accepting
    std::deque<Connection> waiting_;  // whole requests
    std::uint64_t accepted_ = 0;
    bool isShutDown_ = false;
    std::thread reader_;
    std::vector<std::thread> answerers_;
};

thread_local HoldingPool* HoldingPool::accepting = nullptr;

void ReadAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    if (address.ss_family == AF_INET && inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size())) {
        ip = text.data();
        port = ntohs(ipv4.sin_port);
    }
}

// A connection's socket, with its request read already. Writes wait no longer than the connection's limits.
class BoundedStream : public httplib::Stream {
public:
    struct Limits {
        std::chrono::milliseconds Patience;
        SteadyClock::time_point Deadline;
    };

    BoundedStream(socket_t socket, std::string_view request, Limits limits,
                  const std::atomic<socket_t>& listener)
        : socket_(socket), request_(request), limits_(limits), listener_(listener) {}

    bool is_readable() const override { return !request_.empty(); }
    bool is_writable() const override { return AwaitWritable(); }

    ssize_t read(char* ptr, size_t size) override {
        const std::size_t count = std::min(size, request_.size());
        std::memcpy(ptr, request_.data(), count);
        request_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!AwaitWritable()) return -1;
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
    // Whether the socket takes more bytes before the time is up or the server stops. A write that needs no
    // wait is let through after the deadline, so that a request answered in time gets its answer.
    bool AwaitWritable() const {
        pollfd ready{.fd = socket_, .events = POLLOUT, .revents = 0};
        if (poll(&ready, 1, 0) > 0) return true;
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
    std::string_view request_;  // what is left of it
    Limits limits_;
    const std::atomic<socket_t>& listener_;
};

}  // namespace

BoundedServer::BoundedServer(Limits limits) : limits_(limits) {
    new_task_queue = [this] {
        return new HoldingPool(limits_, [this](HoldingPool::Connection& connection) {
            Answer(connection.Socket, connection.Request, connection.AcceptedAt + limits_.Longest);
        });
    };
    set_payload_max_length(limits.MostBytes);
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const std::string encoding = request.get_header_value("Content-Encoding");
        if (encoding.empty() || encoding == "identity") return HandlerResponse::Unhandled;
        response.status = kUnsupportedMediaType;
        return HandlerResponse::Handled;
    });
}

SteadyClock::time_point BoundedServer::Deadline() {
    return answeringUntil;
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    HoldingPool::Take(sock);
    return true;
}

void BoundedServer::Answer(socket_t socket, std::string_view request, SteadyClock::time_point end) {
    if (SteadyClock::now() >= end) {
        close(socket);
        return;
    }
    answeringUntil = end;
    BoundedStream stream(socket, request, {limits_.Patience, end}, svr_sock_);
    bool isClosed = false;
    // Newer versions of the library are handed both ends' addresses; older ones ask the stream for them.
    [&](auto& server) {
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
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace tolmira
