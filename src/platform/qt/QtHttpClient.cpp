#include "platform/qt/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/qt/QuickObject.h"

namespace tolmira {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr qint64 kBlockBytes = 64 * 1024;

// Collects one reply within the request's limits. It is the reply's child, and goes with it.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply& reply, const HttpRequest& request)
        : QObject(&reply), reply_(reply), largestAnswer_(request.LargestAnswer) {
        connect(&reply, &QNetworkReply::readyRead, this, [this] { Receive(); });
        connect(&reply, &QNetworkReply::finished, this, [this] { Finish(); });
        QTimer::singleShot(request.Timeout, this, [this] { GiveUp("the answer took too long"); });
    }

    Future<HttpResponse> Answer() const { return promise_.GetFuture(); }

private:
    // In blocks, because a few compressed bytes can unfold into any amount.
    void Receive() {
        while (!isOver_ && reply_.isOpen()) {
            const QByteArray block = reply_.read(kBlockBytes);
            if (block.isEmpty()) return;
            body_.append(block.constData(), static_cast<std::size_t>(block.size()));
            if (body_.size() > largestAnswer_) GiveUp("the answer is too large");
        }
    }

    void Finish() {
        Receive();
        const int status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::string error;
        if (status >= kFirstErrorStatus) {
            error = "HTTP status " + std::to_string(status);
        } else if (reply_.error() != QNetworkReply::NoError) {
            error = "the exchange broke off: " + reply_.errorString().toStdString();
        }
        End({std::move(error), std::move(body_)});
    }

    void GiveUp(std::string reason) {
        End({.Error = std::move(reason)});
        // Not from within one of the reply's own signals, after which it would go on using its buffers.
        QMetaObject::invokeMethod(&reply_, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    void End(HttpResponse response) {
        if (std::exchange(isOver_, true)) return;
        promise_.Fulfil(std::move(response));
        reply_.deleteLater();
    }

    QNetworkReply& reply_;
    std::size_t largestAnswer_;
    std::string body_;
    Promise<HttpResponse> promise_;
    bool isOver_ = false;
};

}  // namespace

QtHttpClient::QtHttpClient() = default;
QtHttpClient::~QtHttpClient() = default;

Future<HttpResponse> QtHttpClient::Send(const HttpRequest& request) {
    const QUrl url(ToQString(request.Url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        Promise<HttpResponse> refusal;
        refusal.Fulfil(HttpResponse{.Error = "only http and https addresses are fetched"});
        return refusal.GetFuture();
    }

    QNetworkRequest outgoing(url);
    // Follows http and https only, and never from https down to http.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!request.ContentType.empty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, ToQString(request.ContentType));

    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = request.Method == HttpRequest::Verb::Post
                               ? network_->post(outgoing, QByteArray::fromStdString(request.Body))
                               : network_->get(outgoing);
    return (new Exchange(*reply, request))->Answer();
}

}  // namespace tolmira
