#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace tolmira {

// An HTTP server for any process on the machine to reach, so none of them can hold it: it holds a connection
// for each thread and at most `MostWaiting` more, and beyond that closes the one that has waited longest.
// Each connection carries one request, reads at most `MostBytes`, and ends `Longest` after it was accepted,
// or as soon as the server stops. The time counts from the accepting, so that a request that waited too long
// for a thread is dropped unread rather than served to a client that has given up. A compressed request is
// refused, since a few bytes of it can unfold into any amount.
class BoundedServer : public httplib::Server {
public:
    struct Limits {
        std::size_t Threads;
        std::size_t MostWaiting;
        std::size_t MostBytes;
        std::chrono::milliseconds Patience;  // how long a silent client may hold a thread
        std::chrono::milliseconds Longest;
    };

    explicit BoundedServer(Limits limits);

private:
    bool process_and_close_socket(socket_t sock) override;

    Limits limits_;
};

}  // namespace tolmira
