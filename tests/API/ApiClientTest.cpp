/*
 * Checks how the API client behaves towards a backend, here a sandbox server that records requests
 * and plays scripted faults. A test queues faults by method and path, awaits the client's task,
 * and compares the result with what the server received, what is stored and what the banner shows.
 * A held fault keeps its reply back until the test releases it, which leaves room to act while a
 * request is under way.
 */
#include "API/ApiClient.h"

#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/Models/GenericResponse.h"
#include "DataManager/SecureStorage.h"
#include "Support/GameTest.h"

namespace Vessalin
{
namespace
{
using Sandbox::Fault;

class ApiClientTest : public GameTest
{
protected:
    ApiClientTest() { Launch(""); }

    static ApiClient& Api() { return *ApiClient::Instance(); }

    // Asks the sandbox's control route for a token pair and hands it straight to the client. This
    // call is not among the recorded requests, so a test's indexes count just what the client
    // sends.
    ApiClient::TokenResponse SignIn()
    {
        const auto tokens =
            FromJson<ApiClient::TokenResponse>(sandbox.Ask("POST", "/control/issue-tokens", R"({"account":"a"})").body);
        Api().SetTokens(tokens->access_token, tokens->refresh_token);
        return *tokens;
    }

    // Turns an outcome into comparable text, such as "401 Stale". Status 0 means that no usable
    // reply came, as with a dropped connection. Other exception types pass through and fail the
    // test.
    template <class T>
    std::string FailureOf(const Task<T>& request)
    {
        try
        {
            Await(request);
            return "no failure";
        }
        catch (const ApiException& error)
        {
            return fmt::format("{} {}", error.StatusCode(), error.what());
        }
    }
};

TEST_F(ApiClientTest, SendsBodyTypeAndBearerOnlyWhenThereAreAny)
{
    EXPECT_TRUE(Await(Api().Ping()));
    const auto tokens = SignIn();
    sandbox.AddFault({.match = "POST /x", .body = ""});
    // A null payload still travels as the JSON text "null" with its content type, and an empty
    // reply body yields a null result instead of a failure.
    EXPECT_EQ(Await(Api().PostAsync<GenericResponse>("/x", nullptr)), nullptr);

    const auto requests = sandbox.Requests();
    EXPECT_EQ(requests[0].bearer + requests[0].contentType, "");
    EXPECT_EQ(requests[1].body, "null");
    EXPECT_EQ(requests[1].contentType, "application/json");
    EXPECT_EQ(requests[1].bearer, tokens.access_token);

    // Saying pong is not enough: a reply with a further field makes Ping return false.
    sandbox.AddFault({.match = "GET /ping", .body = R"({"message":"pong","more":1})"});
    EXPECT_FALSE(Await(Api().Ping()));
}

TEST_F(ApiClientTest, ThreeRefusedRequestsShareOneRefresh)
{
    const auto old = SignIn();
    // Three refusals use this fault up, so the repeated pings get the sandbox's normal reply.
    sandbox.AddFault({.match = "GET /ping", .status = 401, .times = 3});
    sandbox.AddFault({.match = "POST /auth/refresh", .hold = true});
    const std::vector pings{Api().Ping(), Api().Ping(), Api().Ping()};
    // Lets all three refusals arrive while the refresh is still held. Released earlier, the
    // refresh could end before the later pings needed it.
    driver->Settle();
    sandbox.ReleaseHeld();

    for (const auto& ping : pings)
        EXPECT_TRUE(Await(ping));
    EXPECT_EQ(Sent("POST /auth/refresh"), 1);
    // Three refused pings and one repeat of each.
    EXPECT_EQ(Sent("GET /ping"), 6);
    const auto renewed = SecureStorage::LoadTokens().access.value();
    EXPECT_NE(renewed, old.access_token);
    EXPECT_EQ(sandbox.Requests().back().bearer, renewed);
    EXPECT_FALSE(StoredOnDisk(renewed) || Logged(renewed));
}

TEST_F(ApiClientTest, ARequestIsRepeatedOnceAndAFailedRefreshKeepsTheTokens)
{
    const auto tokens = SignIn();
    // Applies to the repeat as well, so a client that kept on refreshing and repeating would never
    // finish.
    sandbox.AddFault({.match = "GET /ping", .status = 401, .body = R"({"detail":"Stale"})", .times = Fault::Always});
    sandbox.AddFault({.match = "POST /auth/refresh", .body = "{}"});
    EXPECT_EQ(FailureOf(Api().Ping()), "401 Stale");
    // The refresh reply held no tokens, so nothing was written to storage. The client still sends
    // the token it was given, as the next ping shows.
    EXPECT_FALSE(SecureStorage::LoadTokens().access);

    EXPECT_EQ(FailureOf(Api().Ping()), "401 Stale");
    EXPECT_EQ(sandbox.Requests("GET /ping")[1].bearer, tokens.access_token);
    // The first call stops after one ping because its refresh fails. The second call's refresh
    // works, so it pings twice: 1 + 2 = 3.
    EXPECT_EQ(Sent("GET /ping"), 3);
    EXPECT_EQ(Sent("POST /auth/refresh"), 2);
}

TEST_F(ApiClientTest, ARefreshThatOutlastsASignOutRestoresNothing)
{
    SignIn();
    sandbox.AddFault({.match = "POST /auth/refresh", .hold = true});
    const auto refresh = Api().ForceRefreshToken();
    driver->Settle();
    // Empty tokens sign the player out while the refresh is held. Its late reply must not bring
    // the account back.
    Api().SetTokens("", "");
    sandbox.ReleaseHeld();
    EXPECT_FALSE(Await(refresh));
    EXPECT_FALSE(SecureStorage::LoadTokens().access);
}

TEST_F(ApiClientTest, FailuresReachTheBannerAndYieldNothing)
{
    // Set before launching again, and needed by the case below whose reply is delayed for ten
    // minutes.
    driver->options.requestTimeout = std::chrono::seconds(1);
    Launch("");
    // Pairs a fault with the banner it must cause. A non-empty text in "detail" is shown as it is,
    // while a body that is not JSON, or whose detail is no text, is shown whole. An empty detail
    // or body on an error status gives the general message. The last case is a success with an
    // empty body: it also yields null, but shows no banner.
    const std::vector<std::pair<Fault, std::string>> cases{
        {{.status = 400, .body = R"({"code":1,"detail":"Too poor"})"}, "Too poor"},
        {{.status = 500, .body = R"({"detail":""})"}, "Unknown error"},
        {{.status = 404, .body = ""}, "Unknown error"},
        {{.status = 502, .body = "<b>Bad gateway</b>"}, "<b>Bad gateway</b>"},
        {{.status = 422, .body = R"({"detail":[1]})"}, R"({"detail":[1]})"},
        {{.body = "[1]"}, "Network error"},
        {{.body = R"({"success":false,"message":"No such ally"})"}, "No such ally"},
        {{.drop = true}, "Unknown error"},
        {{.delayMilliseconds = 600'000}, "Unknown error"},
        {{.body = ""}, ""},
    };
    for (auto [fault, banner] : cases)
    {
        // Several cases in a row expect the same text, so a banner left over from the case before
        // could hide a missing one.
        NotificationBanner::Instance()->Hide();
        fault.match = "POST /x";
        sandbox.AddFault(fault);
        EXPECT_EQ(Await(SafeTask::Run(Api().PostAsync<GenericResponse>("/x", nullptr))), nullptr);
        EXPECT_EQ(Banner(), banner);
    }
    // Leaving out "success" does not count as failure; the earlier case had it set to false.
    sandbox.AddFault({.match = "POST /x", .body = R"({"message":"Done"})"});
    EXPECT_NE(Await(Api().PostAsync<GenericResponse>("/x", nullptr)), nullptr);
}

TEST_F(ApiClientTest, AWriteWhoseConnectionDropsArrivesOnce)
{
    // The fault would meet a resend too, so a count of one proves that a write is not tried again.
    // The server may have acted on it before the connection dropped.
    sandbox.AddFault({.match = "* /x", .drop = true, .times = Fault::Always});
    EXPECT_EQ(FailureOf(Api().PostAsync<Json>("/x", nullptr)), "0 Unknown error");
    EXPECT_EQ(FailureOf(Api().PutAsync<Json>("/x", nullptr)), "0 Unknown error");
    EXPECT_EQ(FailureOf(Api().DeleteAsync<Json>("/x")), "0 Unknown error");
    for (const auto* write : {"POST /x", "PUT /x", "DELETE /x"})
        EXPECT_EQ(Sent(write), 1) << write;
}

TEST_F(ApiClientTest, ARedirectIsFollowedWithinTheOriginOnly)
{
    const Sandbox::Server elsewhere;
    SignIn();
    sandbox.AddFault({.match = "GET /x", .status = 307, .location = sandbox.Url() + "/ping"});
    EXPECT_NE(Await(Api().GetAsync<Json>("/x")), nullptr);

    // The second server has a different origin. It must see no request at all, so the bearer token
    // cannot reach it either.
    sandbox.AddFault({.match = "GET /x", .status = 307, .location = elsewhere.Url() + "/ping"});
    EXPECT_EQ(FailureOf(Api().GetAsync<Json>("/x")), "0 Unknown error");
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(ApiClientTest, OutsideTextCannotChangeTheRoute)
{
    // Reserved characters are percent-encoded in the path and in the query, so a slash inside an
    // id adds no path segment and an ampersand adds no parameter. The outcome is ignored because
    // the recorded target is what matters.
    FailureOf(Api().GetAsync<Json>(Endpoint("/a/{}/b", "x/../y?z#").Query("name", "a+b &é").Query("page", 2)));
    EXPECT_EQ(sandbox.Requests().at(0).target, "/a/x%2F..%2Fy%3Fz%23/b?name=a%2Bb%20%26%C3%A9&page=2");

    // Encoding cannot help here: dots stay as they are, and a URL treats these segments as steps
    // within the path. They are rejected before anything is sent, so the count stays at one.
    for (const auto* id : {".", ".."})
        EXPECT_THROW(Await(Api().DeleteAsync<Json>(Endpoint("/a/{}", id))), std::invalid_argument);
    EXPECT_EQ(Sent("*"), 1);
}

TEST_F(ApiClientTest, ADownloadReportsProgressUntilItEndsAndNeverRefreshes)
{
    SignIn();
    int reports = 0;
    sandbox.AddFault({.match = "GET /x", .status = 401, .hold = true});
    const auto download = SafeTask::Run(Api().GetBytesAsync("/x", [&](float) { ++reports; }));
    driver->Wait(0.5);
    driver->Settle();
    sandbox.ReleaseHeld();
    EXPECT_EQ(Await(download), "");
    // Gives a progress callback that outlived the download time to raise the count above three.
    driver->Wait(0.5);

    EXPECT_EQ(reports, 3);
    EXPECT_EQ(Banner(), "Network error");
    EXPECT_EQ(Sent("POST /auth/refresh"), 0);
}

TEST_F(ApiClientTest, TheBannerSlidesInOutlivesTheSceneAndTheLastMessageWins)
{
    Toast("First");
    EXPECT_EQ(driver->Find("banner").Offset().x, -1080);
    driver->Wait(1);
    EXPECT_EQ(driver->Find("banner").Offset().x, 0);

    Toast("Second");
    driver->LoadScene("EmptyScene");
    // The second message runs for its full time, ending between 2.4 and 2.5 seconds. Had the first
    // one's timer stayed in force, the banner would have gone about 1.5 seconds in.
    driver->Wait(2.4);
    EXPECT_EQ(Banner(), "Second");
    driver->Wait(0.1);
    EXPECT_EQ(Banner(), "");
}
} // namespace
} // namespace Vessalin
