#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string_view>

namespace tolmira {

// An HTTP server for any process on the machine to reach, so none of them can hold it. One thread reads what
// the connections send, at most `MostReading` of them at a time, and only a request that has come whole goes
// to one of the threads that answer, with at most `MostWaiting` more waiting for one: a client that sends
// slowly holds no thread. Beyond either bound, the connection that has waited longest is closed. Each
// connection carries one request, reads at most `MostBytes`, and ends `Longest` after it was accepted, or as
// soon as the server stops. The time counts from the accepting, so that a request that waited too long for a
// thread is dropped unanswered rather than answered to a client that has given up, and a handler that waits
// for something waits no longer than `Deadline()`. A compressed request is refused, since a few bytes of it
// can unfold into any amount.
class BoundedServer : public httplib::Server {
public:
    struct Limits {
        std::size_t Threads;
        std::size_t MostReading;
        std::size_t MostWaiting;
        std::size_t MostBytes;
        std::chrono::milliseconds Patience;  // how long a silent client may keep its connection
        std::chrono::milliseconds Longest;
    };

    explicit BoundedServer(Limits limits);

    // For a handler: when the connection that it answers ends.
    static std::chrono::steady_clock::time_point Deadline();

private:
    // Takes a connection that the library has accepted to be read.
    bool process_and_close_socket(socket_t sock) override;
    // Answers a request that has come whole, and closes its connection.
    void Answer(socket_t socket, std::string_view request, std::chrono::steady_clock::time_point deadline);

    Limits limits_;
};

}  // namespace tolmira
