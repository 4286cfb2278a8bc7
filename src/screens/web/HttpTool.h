#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "engine/Component.h"
#include "engine/Http.h"
#include "screens/web/DataResponse.h"

namespace tolmira {

// The client of the game's own web API. No feature calls it yet. Main thread only.
//
// A request returns at once. Its callback runs only for an envelope whose code is "0", so the callback's
// error flag is always false; every failure is shown as a toast. `url` is appended to Config::ApiUrl as it
// stands.
class HttpTool : public Component {
public:
    template <class T>
    using Callback = std::type_identity_t<std::function<void(bool isError, const DataResponse<T>&)>>;

    // The first use adds the object "HttpTool" to the scene.
    static HttpTool& Instance();

    // Without a payload type, the request and its answer are logged.
    template <class T = void>
    void Post(const std::string& url, const auto& param, Callback<T> callback) {
        StartRoutine(Exchange(PostRequest(url, JsonWriter::Write(param)), std::is_void_v<T>,
                              ReaderFor<T>(std::move(callback))));
    }

    template <class T>
    void Get(const std::string& url, Callback<T> callback) {
        StartRoutine(Exchange(GetRequest(url), false, ReaderFor<T>(std::move(callback))));
    }

private:
    // Reads a successful answer, and gives the call that hands it over. Throws JsonError.
    using Reader = std::function<std::function<void()>(const std::string& body)>;

    template <class T>
    static Reader ReaderFor(Callback<T> callback) {
        return [callback = std::move(callback)](const std::string& body) {
            auto envelope = JsonReader::Read<DataResponse<T>>(body, JsonReader::Names::IgnoreCase);
            return [callback, envelope = std::move(envelope)] {
                if (callback) callback(false, envelope);
            };
        };
    }

    static HttpRequest GetRequest(const std::string& url);
    static HttpRequest PostRequest(const std::string& url, std::string json);
    static Task<> Exchange(HttpRequest request, bool isLogged, Reader read);
};

}  // namespace tolmira
