/*
 * Sends a request to the web API and turns its answer into either one callback or one toast.
 * GetRequest and PostRequest build the request, and Exchange waits for the answer, checks the
 * envelope's code and lets `read` parse the payload.
 */
#include "screens/web/HttpTool.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr std::chrono::seconds kTimeout{1000};

void ReportFailure(const std::string& cause) {
    Log::Error("Web request failed: " + cause);
    Context().Msg("请求出错");
}

}  // namespace

HttpTool& HttpTool::Instance() {
    const Node root = Engine::Current().Root();
    // A later call finds the object that the first one added, so the scene keeps a single client.
    if (auto* instance = root.TryFind("HttpTool").FindComponent<HttpTool>()) return *instance;
    return root.Instantiate("web/HttpTool").AddComponent<HttpTool>();
}

HttpRequest HttpTool::GetRequest(const std::string& url) {
    return {.Url = Config::ApiUrl() + url, .Timeout = kTimeout};
}

HttpRequest HttpTool::PostRequest(const std::string& url, std::string json) {
    HttpRequest request = GetRequest(url);
    request.Method = HttpRequest::Verb::Post;
    request.ContentType = "application/json;charset=utf-8";
    request.Body = std::move(json);
    return request;
}

// The parameters are taken by value, since the coroutine goes on after its caller has returned.
Task<> HttpTool::Exchange(HttpRequest request, bool isLogged, Reader read) {
    if (isLogged) Log::Info("post请求参数：" + request.Body);
    const auto answer = Engine::Current().Device().Send(request);
    const HttpResponse response = co_await answer;
    if (!response.Succeeded()) co_return ReportFailure(response.Error);
    if (isLogged) Log::Info("post请求返回：" + response.Body);

    std::function<void()> deliver;
    try {
        // The code comes first, since a refusal's payload need not be of the expected type.
        const auto envelope = JsonReader::Read<DataResponse<>>(response.Body, JsonReader::Names::IgnoreCase);
        if (envelope.Code != "0") co_return Context().Msg(envelope.Message);
        deliver = read(response.Body);
    } catch (const JsonError& error) {
        co_return ReportFailure(error.what());
    }
    // Delivery stands outside the try, so a JsonError thrown by the callback is not reported as a
    // failed request.
    deliver();
}

}  // namespace tolmira
