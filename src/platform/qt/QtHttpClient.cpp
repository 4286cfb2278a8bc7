#include "platform/qt/QtHttpClient.h"

#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include "platform/qt/HttpAnswerReader.h"
#include "platform/qt/QuickObject.h"

namespace tolmira {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr qint64 kBlockBytes = 64 * 1024;
// What the socket takes in before it is read; enough that a save of tens of MiB arrives in well under a
// second.
constexpr qint64 kSocketBufferBytes = 16 * kBlockBytes;
constexpr int kMostRedirects = 10;
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

std::string RequestHead(const HttpRequest& request, const QUrl& url) {
    const bool isPost = request.Method == HttpRequest::Verb::Post;
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/')) target.prepend('/');
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':')) host = '[' + host + ']';
    if (url.port() != -1) host += ':' + QByteArray::number(url.port());

    std::string head = std::string(isPost ? "POST " : "GET ") + target.toStdString() + " HTTP/1.1\r\n";
    head += "Host: " + host.toStdString() + "\r\n";
    // A compressed answer could unfold into any amount, so none is asked for.
    head += "Accept-Encoding: identity\r\nConnection: close\r\n";
    if (!request.ContentType.empty()) head += "Content-Type: " + request.ContentType + "\r\n";
    if (isPost) head += "Content-Length: " + std::to_string(request.Body.size()) + "\r\n";
    return head + "\r\n";
}

// One exchange, across its redirects, on a connection of its own. It reads the answer in blocks as it comes,
// keeps to the request's limits, and goes once it has ended.
class Exchange : public QObject {
public:
    Exchange(QObject& owner, HttpRequest request) : QObject(&owner), request_(std::move(request)) {
        QTimer::singleShot(request_.Timeout, this, [this] { End({.Error = "the answer took too long"}); });
    }

    Future<HttpResponse> Answer() const { return promise_.GetFuture(); }

    void Start(const QUrl& url) {
        url_ = url;
        reader_.emplace(request_.LargestAnswer);
        if (socket_) {
            socket_->disconnect(this);
            socket_->deleteLater();
        }
        socket_ = new QSslSocket(this);
        socket_->setReadBufferSize(kSocketBufferBytes);
        const bool isSecure = url.scheme() == "https";
        connect(socket_, isSecure ? &QSslSocket::encrypted : &QSslSocket::connected, this, [this] {
            socket_->write(QByteArray::fromStdString(RequestHead(request_, url_) + request_.Body));
        });
        connect(socket_, &QSslSocket::readyRead, this, [this] { Receive(); });
        connect(socket_, &QSslSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError error) { OnError(error); });
        const auto host = url.host();
        if (isSecure) {
            socket_->connectToHostEncrypted(host, static_cast<quint16>(url.port(kHttpsPort)));
        } else {
            socket_->connectToHost(host, static_cast<quint16>(url.port(kHttpPort)));
        }
    }

private:
    void Receive() {
        while (!isOver_ && socket_->bytesAvailable() > 0) {
            const QByteArray block = socket_->read(kBlockBytes);
            if (block.isEmpty()) return;
            const auto outcome = reader_->Take({block.constData(), static_cast<std::size_t>(block.size())});
            if (outcome == HttpAnswerReader::Outcome::Complete && reader_->IsRedirect()) return Redirect();
            if (outcome != HttpAnswerReader::Outcome::Reading) return Finish();
        }
    }

    void OnError(QAbstractSocket::SocketError error) {
        if (isOver_) return;
        if (error == QAbstractSocket::RemoteHostClosedError) {
            Receive();
            if (isOver_) return;
            reader_->TakeEnd();
            return Finish();
        }
        const std::string text = socket_->errorString().toStdString();
        End({.Error = error == QAbstractSocket::SslHandshakeFailedError ? "SSL handshake failed: " + text
                                                                        : "the exchange broke off: " + text});
    }

    // Follows http and https only, and never from https down to http.
    void Redirect() {
        const QUrl next = url_.resolved(QUrl(ToQString(*reader_->Location())));
        if (++redirects_ > kMostRedirects) return End({.Error = "too many redirects"});
        if (!IsWebAddress(next) || (url_.scheme() == "https" && next.scheme() != "https"))
            return End({.Error = "a redirect to an address that is not fetched"});
        // As browsers do: only these two keep the method and the body.
        constexpr int kTemporaryRedirect = 307;
        constexpr int kPermanentRedirect = 308;
        const int status = reader_->Status();
        if (status != kTemporaryRedirect && status != kPermanentRedirect) {
            request_.Method = HttpRequest::Verb::Get;
            request_.ContentType.clear();
            request_.Body.clear();
        }
        Start(next);
    }

    void Finish() {
        if (reader_->TakeEnd() == HttpAnswerReader::Outcome::Failed) return End({.Error = reader_->Error()});
        const int status = reader_->Status();
        End({status >= kFirstErrorStatus ? "HTTP status " + std::to_string(status) : "",
             std::move(reader_->Body())});
    }

    void End(HttpResponse response) {
        if (std::exchange(isOver_, true)) return;
        promise_.Fulfil(std::move(response));
        if (socket_) socket_->disconnect(this);
        deleteLater();  // and the socket with it, which closes the connection
    }

    HttpRequest request_;
    QUrl url_;
    QSslSocket* socket_ = nullptr;
    std::optional<HttpAnswerReader> reader_;
    int redirects_ = 0;
    Promise<HttpResponse> promise_;
    bool isOver_ = false;
};

}  // namespace

QtHttpClient::QtHttpClient() : exchanges_(std::make_unique<QObject>()) {}
QtHttpClient::~QtHttpClient() = default;

Future<HttpResponse> QtHttpClient::Send(const HttpRequest& request) {
    const QUrl url(ToQString(request.Url));
    if (!IsWebAddress(url)) {
        Promise<HttpResponse> refusal;
        refusal.Fulfil(HttpResponse{.Error = "only http and https addresses are fetched"});
        return refusal.GetFuture();
    }
    auto* exchange = new Exchange(*exchanges_, request);
    exchange->Start(url);
    return exchange->Answer();
}

}  // namespace tolmira
