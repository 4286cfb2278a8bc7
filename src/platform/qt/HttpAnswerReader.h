#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tolmira {

// Reads one HTTP/1.1 answer as its bytes arrive, within fixed limits whatever the server sends: a line of at
// most 8 KiB, a head of at most 100 lines and 64 KiB, and a body of at most `largestBody` bytes, also that of
// a refusal. Interim answers (1xx) are passed over, and the body of a redirect is not read. Each byte is
// looked at a bounded number of times.
class HttpAnswerReader {
public:
    enum class Outcome { Reading, Complete, Failed };

    explicit HttpAnswerReader(std::size_t largestBody) : largestBody_(largestBody) {}

    // The next bytes, and then the end of the connection.
    Outcome Take(std::string_view bytes);
    Outcome TakeEnd();

    // Once the head has been read.
    int Status() const { return status_; }
    const std::optional<std::string>& Location() const { return location_; }
    bool IsRedirect() const;

    std::string& Body() { return body_; }
    const std::string& Error() const { return error_; }

private:
    enum class Part { StatusLine, Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    // Takes a line from `pending_` without its line end; false when it is not all there yet.
    bool TakeLine(std::string_view& bytes, std::string& line);
    void ReadStatusLine(const std::string& line);
    void ReadHeadLine(const std::string& line);
    void BeginBody();
    void ReadChunkSize(const std::string& line);
    void TakeBody(std::string_view& bytes, std::size_t most);
    Outcome Fail(std::string reason);

    std::size_t largestBody_;
    Part part_ = Part::StatusLine;
    Outcome outcome_ = Outcome::Reading;
    std::string pending_;  // a line so far
    std::size_t headBytes_ = 0;
    int headLines_ = 0;

    int status_ = 0;
    std::optional<std::string> location_;
    std::optional<std::size_t> length_;
    bool isChunked_ = false;
    std::size_t chunkLeft_ = 0;
    std::string body_;
    std::string error_;
};

}  // namespace tolmira
