#include "platform/qt/HttpAnswerReader.h"

#include <algorithm>
#include <charconv>

#include "core/Text.h"

namespace tolmira {
namespace {

constexpr std::size_t kLongestLine = 8 * 1024;
constexpr std::size_t kLargestHead = 64 * 1024;
constexpr int kMostHeadLines = 100;

constexpr std::string_view kTooLarge = "the answer is too large";

std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Nothing unless the whole text is a number in that base that fits.
std::optional<std::size_t> ParseSize(std::string_view text, int base) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool HttpAnswerReader::IsRedirect() const {
    constexpr int kRedirects[] = {301, 302, 303, 307, 308};
    return location_ && std::ranges::find(kRedirects, status_) != std::end(kRedirects);
}

HttpAnswerReader::Outcome HttpAnswerReader::Take(std::string_view bytes) {
    std::string line;
    while (outcome_ == Outcome::Reading && !bytes.empty()) {
        switch (part_) {
            case Part::StatusLine:
                if (TakeLine(bytes, line)) ReadStatusLine(line);
                break;
            case Part::Head:
            case Part::Trailer:
                if (TakeLine(bytes, line)) ReadHeadLine(line);
                break;
            case Part::ChunkSize:
                if (TakeLine(bytes, line)) ReadChunkSize(line);
                break;
            case Part::ChunkEnd:
                if (!TakeLine(bytes, line)) break;
                if (!line.empty()) return Fail("a chunk of the answer is longer than it says");
                part_ = Part::ChunkSize;
                break;
            case Part::ChunkData:
                TakeBody(bytes, chunkLeft_);
                if (chunkLeft_ == 0 && outcome_ == Outcome::Reading) part_ = Part::ChunkEnd;
                break;
            case Part::Body:
                TakeBody(bytes, length_ ? *length_ - body_.size() : bytes.size());
                if (length_ && body_.size() == *length_) part_ = Part::Done;
                break;
            case Part::Done: bytes = {}; break;
        }
        if (part_ == Part::Done && outcome_ == Outcome::Reading) outcome_ = Outcome::Complete;
    }
    return outcome_;
}

HttpAnswerReader::Outcome HttpAnswerReader::TakeEnd() {
    if (outcome_ != Outcome::Reading) return outcome_;
    if (part_ == Part::Body && !length_) {
        outcome_ = Outcome::Complete;
        return outcome_;
    }
    return Fail("the exchange broke off: the connection closed early");
}

bool HttpAnswerReader::TakeLine(std::string_view& bytes, std::string& line) {
    const std::size_t end = bytes.find('\n');
    const std::size_t taken =
        std::min(end == std::string_view::npos ? bytes.size() : end + 1, kLongestLine + 1);
    pending_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    const bool isHead = part_ == Part::StatusLine || part_ == Part::Head || part_ == Part::Trailer;
    if (isHead) headBytes_ += taken;
    if (pending_.size() > kLongestLine) {
        Fail("a line of the answer is too long");
        return false;
    }
    if (isHead && headBytes_ > kLargestHead) {
        Fail("the head of the answer is too large");
        return false;
    }
    if (!pending_.ends_with('\n')) return false;
    line = std::move(pending_);
    pending_.clear();
    line.pop_back();
    if (line.ends_with('\r')) line.pop_back();
    return true;
}

void HttpAnswerReader::ReadStatusLine(const std::string& line) {
    const std::optional<int> status = line.starts_with("HTTP/1.") && line.size() >= 12 && line[8] == ' '
                                          ? ParseInt(line.substr(9, 3))
                                          : std::nullopt;
    if (!status || *status < 100 || *status > 999) {
        Fail("the answer is not HTTP");
        return;
    }
    status_ = *status;
    location_.reset();
    length_.reset();
    isChunked_ = false;
    part_ = Part::Head;
}

void HttpAnswerReader::ReadHeadLine(const std::string& line) {
    if (++headLines_ > kMostHeadLines) {
        Fail("the head of the answer is too large");
        return;
    }
    if (line.empty()) {
        if (part_ == Part::Trailer) {
            part_ = Part::Done;
        } else {
            BeginBody();
        }
        return;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || part_ == Part::Trailer) return;
    const std::string name = ToLowerAscii(Trimmed(std::string_view(line).substr(0, colon)));
    const std::string_view value = Trimmed(std::string_view(line).substr(colon + 1));
    if (name == "location") {
        location_ = std::string(value);
    } else if (name == "transfer-encoding") {
        isChunked_ = ToLowerAscii(value).find("chunked") != std::string::npos;
    } else if (name == "content-encoding" && !value.empty() && !EqualsIgnoringCase(value, "identity")) {
        Fail("the answer is compressed");
    } else if (name == "content-length") {
        const std::optional<std::size_t> length = ParseSize(value, 10);
        if (!length || (length_ && *length_ != *length)) Fail("the answer's length cannot be read");
        length_ = length;
    }
}

void HttpAnswerReader::BeginBody() {
    constexpr int kNoContent = 204;
    constexpr int kNotModified = 304;
    if (status_ < 200) {
        part_ = Part::StatusLine;  // an interim answer; the real one follows
    } else if (status_ == kNoContent || status_ == kNotModified || IsRedirect()) {
        part_ = Part::Done;
    } else if (isChunked_) {
        length_.reset();
        part_ = Part::ChunkSize;
    } else if (length_ && *length_ > largestBody_) {
        Fail(std::string(kTooLarge));
    } else {
        part_ = length_ == std::size_t{0} ? Part::Done : Part::Body;
    }
    if (part_ == Part::Done) outcome_ = Outcome::Complete;
}

void HttpAnswerReader::ReadChunkSize(const std::string& line) {
    const std::string_view size = Trimmed(std::string_view(line).substr(0, line.find(';')));
    const std::optional<std::size_t> count = ParseSize(size, 16);
    if (!count) {
        Fail("a chunk of the answer has no size");
    } else if (*count > largestBody_ - body_.size()) {
        Fail(std::string(kTooLarge));
    } else {
        chunkLeft_ = *count;
        part_ = *count == 0 ? Part::Trailer : Part::ChunkData;
    }
}

void HttpAnswerReader::TakeBody(std::string_view& bytes, std::size_t most) {
    const std::size_t count = std::min(bytes.size(), most);
    if (count > largestBody_ - body_.size()) {
        Fail(std::string(kTooLarge));
        return;
    }
    body_.append(bytes.substr(0, count));
    bytes.remove_prefix(count);
    if (part_ == Part::ChunkData) chunkLeft_ -= count;
}

HttpAnswerReader::Outcome HttpAnswerReader::Fail(std::string reason) {
    if (outcome_ == Outcome::Reading) {
        outcome_ = Outcome::Failed;
        error_ = std::move(reason);
        body_.clear();
    }
    return outcome_;
}

}  // namespace tolmira
