#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace tolmira {

// An HTTP server for any process on the machine to reach, so none of them can hold it: each connection
// carries one request, reads at most `mostBytes`, and ends `longest` after it was accepted, or as soon as the
// server stops. The time counts from the accepting, so that a request that waited too long for a thread is
// dropped unread rather than served to a client that has given up. A compressed request is refused, since a
// few bytes of it can unfold into any amount.
class BoundedServer : public httplib::Server {
public:
    // `patience`: how long a silent client may hold a thread.
    BoundedServer(std::size_t threads, std::size_t mostBytes, std::chrono::milliseconds patience,
                  std::chrono::milliseconds longest);

private:
    bool process_and_close_socket(socket_t sock) override;

    std::size_t mostBytes_;
    std::chrono::milliseconds patience_;
    std::chrono::milliseconds longest_;
};

}  // namespace tolmira
