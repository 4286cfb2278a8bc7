#pragma once

#include <memory>

#include "engine/Future.h"
#include "engine/Http.h"

class QNetworkAccessManager;

namespace tolmira {

// The HTTP client on Qt Network. Answers arrive through Qt's event loop; destroying the client drops the
// exchanges in flight.
class QtHttpClient {
public:
    QtHttpClient();
    ~QtHttpClient();

    Future<HttpResponse> Send(const HttpRequest& request);

private:
    // Made at the first request, since most sittings send none.
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace tolmira
