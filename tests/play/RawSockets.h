#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tolmira {

// Bytes for the other side that need not be HTTP at all: `Head`, then `Repeated` again and again, never more
// than `MostBytes` in all and never for longer than a minute.
struct RawBytes {
    std::string Head;
    std::string Repeated;
    std::chrono::milliseconds Pause{0};  // before each repetition
    std::size_t MostBytes = std::size_t{1} << 30;
};

namespace raw {

constexpr int kPollMilliseconds = 50;
constexpr auto kLongest = std::chrono::minutes(1);

inline sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Whether the peer has closed the connection or said something; what it said is dropped.
inline bool HasPeerSpoken(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, 0) <= 0) return false;
    char buffer[4096];
    return recv(socket, buffer, sizeof buffer, MSG_DONTWAIT) >= 0 ||
           (errno != EAGAIN && errno != EWOULDBLOCK);
}

using Deadline = std::chrono::steady_clock::time_point;

// How many descriptors the process has open.
inline int OpenDescriptors() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// False once the peer has gone, the time is up or `isStopping` holds.
inline bool Send(int socket, const std::string& bytes, const std::atomic<bool>& isStopping,
                 Deadline deadline) {
    for (std::size_t done = 0; done < bytes.size();) {
        pollfd waiting{.fd = socket, .events = POLLOUT, .revents = 0};
        if (isStopping || std::chrono::steady_clock::now() > deadline) return false;
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const ssize_t sent = send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

// Writes the bytes, stopping early when `shouldStop` holds or the peer goes. Gives whether it stopped early
// rather than running out of bytes or time.
inline bool Write(int socket, const RawBytes& bytes, const std::atomic<bool>& isStopping, auto shouldStop) {
    const Deadline deadline = std::chrono::steady_clock::now() + kLongest;
    const auto hasStopped = [&] { return std::chrono::steady_clock::now() < deadline || shouldStop(); };
    std::size_t count = bytes.Head.size();
    if (!Send(socket, bytes.Head, isStopping, deadline)) return hasStopped();
    while (!bytes.Repeated.empty() && count < bytes.MostBytes &&
           std::chrono::steady_clock::now() < deadline) {
        if (shouldStop()) return true;
        std::this_thread::sleep_for(bytes.Pause);
        if (!Send(socket, bytes.Repeated, isStopping, deadline)) return hasStopped();
        count += bytes.Repeated.size();
    }
    return shouldStop();
}

}  // namespace raw

// A loopback server that answers each connection, one at a time, with the same bytes, and then closes it.
// Several connections come from an exchange that follows redirects.
class RawServer {
public:
    explicit RawServer(RawBytes answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = raw::Loopback(0);
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (listener_ < 0 || bind(listener_, generic, size) != 0 || listen(listener_, 4) != 0 ||
            getsockname(listener_, generic, &size) != 0)
            throw std::runtime_error("no loopback port");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~RawServer() {
        isStopping_ = true;
        thread_.join();
        close(listener_);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Waits for the answer in progress: whether the client went before the server ran out of bytes or time,
    // on every connection so far.
    bool IsCutShort() const {
        const auto deadline = std::chrono::steady_clock::now() + raw::kLongest * 2;
        while ((isAnswering_ || answers_ == 0) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(raw::kPollMilliseconds));
        return answers_ > 0 && !isAnswering_ && isEveryAnswerCut_;
    }

private:
    void Serve() {
        while (!isStopping_) {
            pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, raw::kPollMilliseconds) <= 0) continue;
            isAnswering_ = true;
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                isAnswering_ = false;
                continue;
            }
            // What the client sends first is read, so that closing does not reset the connection before it
            // has read the answer.
            pollfd request{.fd = client, .events = POLLIN, .revents = 0};
            if (poll(&request, 1, raw::kPollMilliseconds * 10) > 0) (void)raw::HasPeerSpoken(client);
            if (!raw::Write(client, answer_, isStopping_, [] { return false; })) isEveryAnswerCut_ = false;
            close(client);
            ++answers_;
            isAnswering_ = false;
        }
    }

    RawBytes answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> isStopping_ = false;
    std::atomic<bool> isAnswering_ = false;
    std::atomic<bool> isEveryAnswerCut_ = true;
    std::atomic<int> answers_ = 0;
    std::thread thread_;
};

// A loopback client that sends the same bytes on a thread of its own, until the server answers or closes.
class RawClient {
public:
    RawClient(int port, RawBytes request) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address = raw::Loopback(port);
        if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no connection");
        thread_ = std::thread([this, request = std::move(request)] {
            isCutShort_ =
                raw::Write(socket_, request, isStopping_, [this] { return raw::HasPeerSpoken(socket_); });
        });
    }

    ~RawClient() {
        isStopping_ = true;
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    // Waits for the end: whether the server ended the exchange before the client ran out of bytes or time.
    bool IsCutShort() {
        thread_.join();
        return isCutShort_;
    }

private:
    int socket_;
    std::atomic<bool> isStopping_ = false;
    bool isCutShort_ = false;
    std::thread thread_;
};

// Many loopback connections from one thread, as a hostile process on the machine would open them: each sends
// the start of a request and then a byte every `pause`, and never ends it. A connection that the server
// closes stays closed.
class TricklingFlood {
public:
    TricklingFlood(int port, int count, std::chrono::milliseconds pause)
        : connections_(static_cast<std::size_t>(count)) {
        thread_ = std::thread([this, port, pause] { Trickle(port, pause); });
        while (!isOpened_) std::this_thread::sleep_for(std::chrono::milliseconds(raw::kPollMilliseconds));
    }

    ~TricklingFlood() {
        isStopping_ = true;
        thread_.join();
        for (const Connection& connection : connections_) {
            if (connection.Socket >= 0) close(connection.Socket);
        }
    }

    // How many it could not open.
    int Unopened() const { return unopened_; }

    // The process's descriptors that are not the flood's: it opens and closes none while they are counted.
    int OthersDescriptors() {
        const std::scoped_lock lock(mutex_);
        return raw::OpenDescriptors() - held_;
    }

private:
    struct Connection {
        int Socket = -1;
        bool IsStarted = false;
    };

    void Trickle(int port, std::chrono::milliseconds pause) {
        const sockaddr_in address = raw::Loopback(port);
        for (Connection& connection : connections_) {
            connection.Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (connection.Socket < 0) {
                ++unopened_;
                continue;
            }
            ++held_;
            // It goes on in the background; until it is made, a send fails and is tried again.
            (void)connect(connection.Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        isOpened_ = true;
        while (!isStopping_) {
            SendOnce();
            std::this_thread::sleep_for(pause);
        }
    }

    // A byte on each connection, the first ones on a new connection; a connection that the server ended is
    // closed.
    void SendOnce() {
        const std::scoped_lock lock(mutex_);
        for (Connection& connection : connections_) {
            if (connection.Socket < 0) continue;
            const std::string_view bytes = connection.IsStarted ? "x" : "GET /";
            const ssize_t sent =
                send(connection.Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            const bool hasFailed = sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
            connection.IsStarted = connection.IsStarted || sent > 0;
            if (hasFailed || raw::HasPeerSpoken(connection.Socket)) {
                close(connection.Socket);
                connection.Socket = -1;
                --held_;
            }
        }
    }

    std::vector<Connection> connections_;
    std::mutex mutex_;
    std::atomic<bool> isOpened_ = false;
    std::atomic<bool> isStopping_ = false;
    int held_ = 0;
    std::atomic<int> unopened_ = 0;
    std::thread thread_;
};

}  // namespace tolmira
