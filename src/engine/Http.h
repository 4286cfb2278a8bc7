#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace tolmira {

// One HTTP exchange, for Platform::Send. Only http and https addresses are fetched, also across redirects,
// and certificates are verified.
struct HttpRequest {
    enum class Verb { Get, Post };

    Verb Method = Verb::Get;
    std::string Url;
    std::string ContentType;  // empty: no such header
    std::string Body;
    // Real time for the whole exchange, however steadily the answer trickles in.
    std::chrono::milliseconds Timeout = std::chrono::seconds(20);
    // In bytes, also for a refusal. A larger answer is a failure.
    std::size_t LargestAnswer = std::size_t{1} << 20;
};

struct HttpResponse {
    // Empty when the exchange was completed with a status below 400.
    std::string Error;
    // Also that of a refusal. Empty when the answer was too large or too slow.
    std::string Body;

    bool Succeeded() const { return Error.empty(); }
};

}  // namespace tolmira
