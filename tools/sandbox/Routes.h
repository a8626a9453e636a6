#pragma once

#include "sandbox/Server.h"
#include "sandbox/World.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// In a file of routes: names the function that adds them.
#define SANDBOX_ROUTES(add) static const bool added##add = ((add)(::Sandbox::Routes::All()), true)

namespace Sandbox
{
/// A JSON reply with status 200, unless built otherwise.
struct Reply
{
    Reply(const Json& json = Json::object());
    Reply(std::initializer_list<nlohmann::detail::json_ref<Json>> json) : Reply(Json(json)) {}

    static Reply Bytes(std::string body, std::string contentType);
    static Reply Error(int status, const std::string& detail);
    /// The usual answer to a simple action.
    static Reply Success(const std::string& message);

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// One request as its handler sees it. Handlers run one at a time.
struct Call
{
    /// The signed-in account's id; refuses with 401 without a valid bearer token.
    std::string AccountId() const;
    const std::string& Param(const std::string& name) const { return params.at(name); }
    std::string Query(const std::string& name, const std::string& fallback = {}) const;
    int QueryInt(const std::string& name, int fallback) const;

    World& world;
    const Options& options;
    /// Null without one. Reading a missing key with `at`, or as the wrong type, refuses with 422.
    Json body;
    std::string bearer;
    std::map<std::string, std::string> params;
    std::map<std::string, std::string> query;
};

/// The routes below "/api". A pattern's "{name}" takes one segment, and a fixed segment wins over it.
class Routes
{
public:
    using Handler = std::function<Reply(Call&)>;

    static Routes& All();

    void Get(const std::string& pattern, Handler handler) { Add("GET", pattern, std::move(handler)); }
    void Post(const std::string& pattern, Handler handler) { Add("POST", pattern, std::move(handler)); }
    void Put(const std::string& pattern, Handler handler) { Add("PUT", pattern, std::move(handler)); }
    void Delete(const std::string& pattern, Handler handler) { Add("DELETE", pattern, std::move(handler)); }

    /// Runs the handler for a path that is still percent-encoded; refuses with 404 when there is none.
    Reply Dispatch(const std::string& method, const std::string& path, Call& call) const;

private:
    struct Route
    {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    void Add(const std::string& method, const std::string& pattern, Handler handler);

    std::vector<Route> routes;
};

std::vector<std::string> Split(const std::string& text, char separator);
/// Reads "a=1&b=2".
std::map<std::string, std::string> ParseQuery(const std::string& query);
} // namespace Sandbox
