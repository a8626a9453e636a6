#pragma once

#include "API/ApiException.h"
#include "API/Endpoint.h"
#include "Engine/Instance.h"
#include "Engine/Record.h"
#include "Platform/Http.h"

namespace Vessalin
{
/// The only way to the backend. The four verbs yield the reply's record, or null for an empty reply; ask for
/// `Json` where the shape does not matter, and pass `nullptr` for no body. They fail with `ApiException`, or
/// with `JsonError` when the reply does not fit.
class ApiClient : public PerRun<ApiClient>
{
public:
    using ProgressCallback = std::function<void(float)>;

    struct TokenResponse
    {
        std::string access_token;
        std::string refresh_token;
        RECORD_FIELDS(access_token, refresh_token)
    };

    template <class T>
    Task<Ptr<T>> GetAsync(Endpoint endpoint)
    {
        return Parse<T>(SendRequest(std::move(endpoint), "GET", {}, Retry::AfterRefresh));
    }

    template <class T, class Body>
    Task<Ptr<T>> PostAsync(Endpoint endpoint, const Body& body)
    {
        return Parse<T>(SendRequest(std::move(endpoint), "POST", ToJson(body), Retry::AfterRefresh));
    }

    template <class T, class Body>
    Task<Ptr<T>> PutAsync(Endpoint endpoint, const Body& body)
    {
        return Parse<T>(SendRequest(std::move(endpoint), "PUT", ToJson(body), Retry::AfterRefresh));
    }

    template <class T>
    Task<Ptr<T>> DeleteAsync(Endpoint endpoint)
    {
        return Parse<T>(SendRequest(std::move(endpoint), "DELETE", {}, Retry::AfterRefresh));
    }

    /// Downloads a bundle, without a refresh on 401. Its failure is no `ApiException`.
    Task<std::string> GetBytesAsync(Endpoint endpoint, ProgressCallback onProgress = {});
    Task<bool> Ping();
    /// False when the backend refuses the session; throws the failure when it does not answer.
    Task<bool> ForceRefreshToken();
    /// In memory only.
    void SetTokens(std::string access, std::string refresh);
    /// Empties the tokens. Whoever still waits for a reply is unwound when it comes, so that nothing of this
    /// account reaches the stores after they have been cleared.
    void SignOut();

private:
    enum class Retry
    {
        Never,
        AfterRefresh,
    };

    template <class T>
    static Task<Ptr<T>> Parse(Task<Http::Response> request)
    {
        const auto response = co_await request;
        auto reply = FromJson<T>(response.body);
        if constexpr (requires { reply->Refusal(); })
            if (const auto refusal = reply ? reply->Refusal() : std::nullopt)
                throw ApiException(response.status, *refusal);
        co_return reply;
    }

    Task<Http::Response> SendRequest(Endpoint endpoint, std::string method, std::string body, Retry retry);
    Task<Http::Response> Transmit(Http::Request request);
    Http::Request BuildRequest(const Endpoint& endpoint, std::string method, std::string body) const;
    Task<bool> RefreshTokenAsync();
    Task<bool> RefreshTokenCore();

    std::string accessToken;
    std::string refreshToken;
    /// Counts sign-ins and sign-outs, so that work begun for one account never continues for the next.
    int session = 0;
    int signOuts = 0;
    Task<bool> refreshInFlight;
};
} // namespace Vessalin
