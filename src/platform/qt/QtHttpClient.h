#pragma once

#include <memory>

#include "engine/Future.h"
#include "engine/Http.h"

class QObject;

namespace tolmira {

// The HTTP/1.1 client on Qt's sockets. Answers arrive through Qt's event loop; destroying the client drops
// the exchanges in flight. Whatever a server sends, an exchange holds a bounded amount of memory, and it
// ends, its connection closed, by its time-out at the latest.
class QtHttpClient {
public:
    QtHttpClient();
    ~QtHttpClient();

    Future<HttpResponse> Send(const HttpRequest& request);

private:
    // The parent of the exchanges in flight.
    std::unique_ptr<QObject> exchanges_;
};

}  // namespace tolmira
