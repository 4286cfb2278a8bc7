#pragma once

#include <memory>
#include <string>

#include "platform/local/LocalBackend.h"

namespace tolmira {

// The HTTP side of the local services, on 127.0.0.1 and a free port: gift codes are posted to it and save
// files fetched from it. It starts when its address is first asked for. Main thread only.
class LocalServer {
public:
    // Followed by a save's token, a slash and its file's name.
    static constexpr const char* kFilesPath = "/files/";

    // What a route answers: a status, and a JSON object. The "message" of an error answer is for the player,
    // to whom the game shows it.
    struct Answer {
        int Status;
        std::string Json;
    };
    static Answer ErrorAnswer(int status, const std::string& message);
    // The answer when the services cannot answer in time. Nothing is used up.
    static Answer Unanswered();

    explicit LocalServer(LocalBackend& backend);
    ~LocalServer();

    // "http://127.0.0.1:PORT". Throws StoreError when no port can be opened.
    const std::string& Address();

private:
    class Listener;

    LocalBackend& backend_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace tolmira
