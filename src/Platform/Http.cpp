/*
 * Sends requests through one network manager per run and turns each reply into a status and a
 * body. `Send` passes the request to `Transport::Start`, ties the reply's signals to a task source
 * and returns that source's task. When the reply finishes, `ResponseOf` decides whether it counts
 * or becomes an empty response. Once the stage shuts down, nothing more is sent, and pending
 * replies go with the manager.
 */
#include "Platform/Http.h"

#include "Engine/Quick/Stage.h"
#include "Platform/Platform.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

namespace Vessalin::Http
{
namespace
{
/// When a connection drops before the reply, Qt sends the request again if it can rewind the body. A second
/// purchase is worse than an error, so this body cannot be rewound.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(std::string content) : content(std::move(content)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // Leaves out the buffer of `QIODevice`, which stays empty because the constructor opens the
    // device `Unbuffered`.
    qint64 bytesAvailable() const override { return static_cast<qint64>(content.size()); }

protected:
    // Hands out each byte once and forgets it. Ten bytes read with a limit of 4 come as 4, 4 and
    // 2; then -1 says that no more will follow, where 0 would mean none for now.
    qint64 readData(char* data, qint64 limit) override
    {
        if (content.empty())
            return -1;
        const auto count = content.copy(data, static_cast<std::size_t>(limit));
        content.erase(0, count);
        return static_cast<qint64>(count);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::string content;
};

/// Qt calls a 4xx or 5xx reply an error too; these are the errors that mean no whole reply came.
bool IsTransportFailure(QNetworkReply::NetworkError error)
{
    // Qt numbers its network and proxy errors below `ContentAccessDenied`. A 404 has an error
    // above it, so its status and body still reach the caller.
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

Response ResponseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool unfollowedRedirect = status >= 300 && status < 400;
    // `Response::Succeeded` accepts any status from 1 to 399, so a redirect left standing, or a
    // 200 whose reply ended in an error, would pass for a success. Both become status 0 instead.
    if (IsTransportFailure(reply.error()) || unfollowedRedirect || (status < 400 && reply.error()))
        return {};
    return {status, reply.readAll().toStdString()};
}

class Transport : public PerRun<Transport>
{
public:
    Transport()
    {
        // Dropping the replies drops their task sources, which unwinds whoever still waits.
        Stage::Current().BeforeShutdown([this] { network.reset(); });
    }

    // Takes the request by reference because it moves the body out; the other fields stay usable
    // for `Send`. Null means that shutdown has begun.
    QNetworkReply* Start(Request& request)
    {
        if (Stage::Current().IsShuttingDown())
            return nullptr;

        QNetworkRequest out(QUrl::fromEncoded(QByteArray::fromStdString(request.url)));
        out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        // A backend that never answers would otherwise keep its caller, and start-up, waiting for ever.
        out.setTransferTimeout(static_cast<int>(Platform::Options().requestTimeout.count()));
        // Setting a raw header replaces one of the same name, so of two equal names the later
        // wins.
        for (const auto& [name, value] : request.headers)
            out.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (request.method == "GET")
            return network->get(out);

        // Without this, Qt would first copy the sequential body into a buffer of its own, which it
        // can rewind, and `OneShotBody` would achieve nothing. An unbuffered upload needs its
        // length in advance, so the size is taken before the body is moved away.
        out.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        out.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(request.body.size()));
        auto* body = new OneShotBody(std::move(request.body));
        auto* reply = network->sendCustomRequest(out, QByteArray::fromStdString(request.method), body);
        // The body must last as long as the upload, so the reply owns it and deletes it.
        body->setParent(reply);
        return reply;
    }

private:
    std::unique_ptr<QNetworkAccessManager> network = std::make_unique<QNetworkAccessManager>();
};

bool HasLineBreak(const std::pair<std::string, std::string>& header)
{
    return header.second.find_first_of("\r\n") != std::string::npos;
}
} // namespace

Task<Response> Send(Request request)
{
    const auto source = TaskSource<Response>::Unowned();
    // A line break in a value would end the header early and start another, so such a request
    // completes at once and is not sent.
    if (std::ranges::any_of(request.headers, HasLineBreak))
    {
        source.Complete();
        return source.GetTask();
    }
    auto* reply = Transport::Instance()->Start(request);
    if (!reply)
        return source.GetTask();

    if (request.onProgress)
    {
        QObject::connect(reply, &QNetworkReply::downloadProgress,
                         [report = request.onProgress](qint64 got, qint64 all) {
                             // Qt reports a total of -1 when the length is unknown. With 512 of
                             // 2048 bytes received, the caller is told 0.25.
                             if (all > 0)
                                 report(static_cast<float>(got) / static_cast<float>(all));
                         });
    }
    // The connection owns the source, so destroying the reply lets go of it too; the shutdown step
    // in `Transport` relies on this.
    QObject::connect(reply, &QNetworkReply::finished,
                     [reply, source, work = Clock::Current().BeginOutsideWork()]() mutable {
                         // Deleted later, as the reply is still sending this signal and is read
                         // below.
                         reply->deleteLater();
                         // Let go before completing, so that the resumed code does not run with
                         // this request still counted as outside work.
                         work.reset();
                         if (!Stage::Current().IsShuttingDown())
                             source.Complete(ResponseOf(*reply));
                     });
    return source.GetTask();
}

// "a b/c" becomes "a%20b%2Fc": the slash is encoded too, so encode the parts of a path one by one.
std::string PercentEncode(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}
} // namespace Vessalin::Http
