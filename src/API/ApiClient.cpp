/*
 * Sends requests to the backend under the current tokens and renews them when a reply says 401.
 * The verbs go through SendRequest, which transmits once, waits for a refresh if one is allowed,
 * and then sends a second and last time. Transmit lies beneath both this path and the bundle
 * download, and unwinds whoever waited across a sign-out. The counters session and signOuts are
 * copied before a wait and compared after it, so a late reply cannot act for another account.
 */
#include "API/ApiClient.h"

#include "DataManager/Models/GenericResponse.h"
#include "DataManager/SecureStorage.h"
#include "Engine/Time.h"
#include "Platform/Platform.h"

#include <fmt/core.h>

namespace Vessalin
{
namespace
{
constexpr int Unauthorized = 401;
constexpr int FirstClientError = 400;
constexpr int FirstServerError = 500;

// A status of 0 (no reply) or 503 lies outside this range and so does not count as a refusal.
bool IsRefusal(std::int64_t status)
{
    return status >= FirstClientError && status < FirstServerError;
}
constexpr double ProgressInterval = 0.2;

struct RefreshTokenRequest
{
    std::string refresh_token;
    RECORD_FIELDS(refresh_token)
};

// A body that is not JSON becomes the message itself, while a JSON null gives an empty detail,
// which ApiException replaces with its own text.
ApiException BuildApiException(const Http::Response& response)
{
    try
    {
        const auto error = FromJson<GenericErrorResponse>(response.body);
        return {response.status, error ? error->detail : ""};
    }
    catch (const JsonError&)
    {
        return {response.status, response.body};
    }
}

Task<> ReportProgress(Task<Http::Response> download, Ptr<float> fraction, ApiClient::ProgressCallback onProgress)
{
    while (download.IsRunning())
    {
        onProgress(*fraction);
        co_await DelayRealtime(ProgressInterval);
    }
}
} // namespace

Task<std::string> ApiClient::GetBytesAsync(Endpoint endpoint, ProgressCallback onProgress)
{
    // Shared by the request's callback, which writes it, and ReportProgress, which reads it, so
    // neither depends on the other's lifetime.
    const auto fraction = std::make_shared<float>();
    auto request = BuildRequest(endpoint, "GET", {});
    request.onProgress = [fraction](float downloaded) { *fraction = downloaded; };
    const auto download = Transmit(std::move(request));
    if (onProgress)
        ReportProgress(download, fraction, std::move(onProgress));

    auto response = co_await download;
    if (!response.Succeeded())
        throw std::runtime_error(fmt::format("API Error {}", response.status));
    co_return std::move(response.body);
}

Task<bool> ApiClient::Ping()
{
    const auto reply = co_await GetAsync<Json>("/ping");
    co_return ToJson(reply) == R"({"message":"pong"})";
}

Task<bool> ApiClient::ForceRefreshToken()
{
    co_return !refreshToken.empty() && co_await RefreshTokenAsync();
}

void ApiClient::SetTokens(std::string access, std::string refresh)
{
    accessToken = std::move(access);
    refreshToken = std::move(refresh);
    // The next refresh then starts its own request instead of joining one begun with the old
    // token; the raised session makes that older one drop its result.
    refreshInFlight = {};
    ++session;
}

void ApiClient::SignOut()
{
    SetTokens("", "");
    ++signOuts;
}

Task<Http::Response> ApiClient::Transmit(Http::Request request)
{
    const int before = signOuts;
    auto response = co_await Http::Send(std::move(request));
    if (signOuts != before)
        throw Cancelled{};
    co_return response;
}

Task<Http::Response> ApiClient::SendRequest(Endpoint endpoint, std::string method, std::string body, Retry retry)
{
    const int sentIn = session;
    auto response = co_await Transmit(BuildRequest(endpoint, method, body));
    if (response.Succeeded())
        co_return response;

    // If the session went from 3 to 4 during the wait, this 401 concerns the earlier sign-in and
    // must not use up the new one's refresh token.
    const bool mayRefresh = retry == Retry::AfterRefresh && !refreshToken.empty() && session == sentIn;
    if (response.status == Unauthorized && mayRefresh && co_await RefreshTokenAsync())
        co_return co_await SendRequest(std::move(endpoint), std::move(method), std::move(body), Retry::Never);
    throw BuildApiException(response);
}

// Runs anew for each send, so the second attempt carries the renewed access token.
Http::Request ApiClient::BuildRequest(const Endpoint& endpoint, std::string method, std::string body) const
{
    Http::Request request{.method = std::move(method), .url = Platform::Options().backendUrl + endpoint.Text()};
    if (!body.empty())
        request.headers.emplace_back("Content-Type", "application/json");
    if (!accessToken.empty())
        request.headers.emplace_back("Authorization", "Bearer " + accessToken);
    request.body = std::move(body);
    return request;
}

Task<bool> ApiClient::RefreshTokenAsync()
{
    // Requests that meet a 401 while a refresh is running wait for that one and share its result.
    if (!refreshInFlight.IsRunning())
        refreshInFlight = RefreshTokenCore();
    return refreshInFlight;
}

Task<bool> ApiClient::RefreshTokenCore()
{
    const int sentIn = session;
    Ptr<TokenResponse> tokens;
    try
    {
        const auto body = ToJson(RefreshTokenRequest{refreshToken});
        // Retry::Never matters here: a 401 on the refresh itself would otherwise wait for the
        // refresh in flight, which is this very task.
        tokens = co_await Parse<TokenResponse>(SendRequest("/auth/refresh", "POST", body, Retry::Never));
    }
    catch (const ApiException& error)
    {
        // Only a refusal ends the session; a backend that did not answer may well renew it on the next try.
        if (!IsRefusal(error.StatusCode()))
            throw;
        co_return false;
    }
    catch (const JsonError&)
    {
        co_return false;
    }
    if (!tokens || tokens->access_token.empty() || tokens->refresh_token.empty() || session != sentIn)
        co_return false;
    // Assigned directly because SetTokens would raise session, and requests of the same account
    // still under way could then no longer refresh.
    accessToken = tokens->access_token;
    refreshToken = tokens->refresh_token;
    SecureStorage::SaveTokens(accessToken, refreshToken);
    co_return true;
}
} // namespace Vessalin
