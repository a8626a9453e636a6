#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox
{
class World;

struct Options
{
    /// Empty keeps the world in memory only.
    std::string stateFile;
    /// 0 takes any free port.
    int port = 0;
    /// New accounts start well stocked.
    bool rich = false;
};

/// What happens to the requests that match, in place of or besides their usual answer.
struct Fault
{
    static constexpr int Always = -1;

    /// Such as "POST /characters/*/sell"; "*" stands for anything, and the query is not compared.
    std::string match;
    /// Answers with this status, and with `body` or an error's detail, without running the route.
    int status = 0;
    std::optional<std::string> body;
    std::string location;
    /// The route runs, but its reply is late, is kept until `ReleaseHeld`, or never comes.
    int delayMilliseconds = 0;
    bool hold = false;
    bool drop = false;
    /// The hold or the drop comes before the route would run, so that the backend never acts.
    bool beforeRoute = false;
    /// The route runs, and this changes the body of its reply.
    std::function<std::string(std::string)> rewrite;
    int times = 1;
    /// So many requests that match go by untouched first.
    int skip = 0;
};

struct LoggedRequest
{
    std::string method;
    /// Below "/api", with its query, as it was sent.
    std::string target;
    std::string body;
    std::string bearer;
    std::string contentType;
    /// False when a fault answered in the route's place or stopped the request before it.
    bool routed = true;

    /// "POST /x/y": the method and the path without the query, as a fault's `match` reads it.
    std::string Line() const { return method + " " + target.substr(0, target.find('?')); }
};

struct Answer
{
    int status = 0;
    std::string body;
};

/// The stand-in backend, on loopback only. It serves from its construction to its destruction.
///
/// Outside the process the same controls are routes: POST /control/faults takes a `Fault` with the keys
/// "match", "status", "body", "location", "delay_ms", "hold", "drop", "before_route", "times" and "skip"; POST
/// /control/release and /control/clear-faults take nothing; GET /control/requests gives the log without its secrets.
class Server
{
public:
    /// Throws when the port is taken or the state file is damaged.
    explicit Server(const Options& options = {});
    ~Server();

    /// Ends in "/api".
    std::string Url() const;

    void AddFault(Fault fault);
    void ClearFaults();
    void ReleaseHeld();
    /// Requests whose reply is being held back.
    int HeldCount() const;
    std::vector<LoggedRequest> Requests(const std::string& match = "*") const;
    /// Empties the log.
    void ForgetRequests();

    /// Calls a route directly, past the faults and the log.
    Answer Ask(const std::string& method, const std::string& target, const std::string& body = {},
               const std::string& bearer = {});
    void WithWorld(const std::function<void(World&)>& use);

private:
    class Core;

    std::unique_ptr<Core> core;
};
} // namespace Sandbox
