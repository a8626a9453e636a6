/*
 * Decides what goes wrong with which request, and remembers the requests. `Admit` logs a request
 * and picks its fault, and the caller then passes that fault to `HoldBack`, which blocks the
 * calling thread until the delay is over and `Release` or `Close` wakes it. `Control` offers the
 * same operations as routes. One mutex guards the plan, the log and the counters.
 */
#include "sandbox/Faults.h"

#include <fnmatch.h>

namespace Sandbox
{
namespace
{
constexpr std::size_t LongestLog = 10000;

bool Matches(const std::string& pattern, const LoggedRequest& request)
{
    return fnmatch(pattern.c_str(), request.Line().c_str(), 0) == 0;
}

Fault ReadFault(const Json& json)
{
    Fault fault{.match = json.value("match", "*"),
                .status = json.value("status", 0),
                .location = json.value("location", ""),
                .delayMilliseconds = json.value("delay_ms", 0),
                .hold = json.value("hold", false),
                .drop = json.value("drop", false),
                .beforeRoute = json.value("before_route", false),
                .times = json.value("times", 1),
                .skip = json.value("skip", 0)};
    // A string is sent as its plain text, any other value as JSON.
    if (json.contains("body"))
        fault.body = json["body"].is_string() ? json["body"].get<std::string>() : json["body"].dump();
    return fault;
}
} // namespace

void Faults::Add(Fault fault)
{
    const std::scoped_lock lock(mutex);
    planned.push_back(std::move(fault));
}

void Faults::Clear()
{
    const std::scoped_lock lock(mutex);
    planned.clear();
}

Fault Faults::Admit(const LoggedRequest& request)
{
    const std::scoped_lock lock(mutex);
    // Dropping the older half at once keeps the cost of erasing rare. It happens before the new
    // entry is added, so the reference to that entry stays valid.
    if (log.size() == LongestLog)
        log.erase(log.begin(), log.begin() + LongestLog / 2);
    auto& logged = log.emplace_back(request);

    auto found = planned.begin();
    for (; found != planned.end(); ++found)
    {
        if (!Matches(found->match, request))
            continue;
        if (found->skip == 0)
            break;
        // A request that is let by still goes on to later faults. With skip 2 and times 1, the
        // third match takes the fault and removes it.
        --found->skip;
    }
    if (found == planned.end())
        return {};
    // Copied because the entry may be erased below.
    auto fault = *found;
    logged.routed = fault.status == 0 && !fault.body && !(fault.beforeRoute && (fault.drop || fault.hold));
    if (found->times != Fault::Always && --found->times <= 0) // NOLINT(bugprone-inc-dec-in-conditions)
        planned.erase(found);
    return fault;
}

void Faults::HoldBack(const Fault& fault)
{
    std::unique_lock lock(mutex);
    // Waits on the condition instead of sleeping so that `Close` can cut the delay short;
    // `Release` does not.
    released.wait_for(lock, std::chrono::milliseconds(fault.delayMilliseconds), [this] { return closed; });
    if (!fault.hold)
        return;
    ++held;
    // Compares a counter, not a flag, so one release frees those already waiting while a request
    // held later waits for the next.
    released.wait(lock, [this, before = releases] { return closed || releases != before; });
}

void Faults::ForgetRequests()
{
    const std::scoped_lock lock(mutex);
    log.clear();
}

void Faults::Release()
{
    const std::scoped_lock lock(mutex);
    ++releases;
    held = 0;
    released.notify_all();
}

void Faults::Close()
{
    const std::scoped_lock lock(mutex);
    closed = true;
    released.notify_all();
}

int Faults::HeldCount() const
{
    const std::scoped_lock lock(mutex);
    return held;
}

std::vector<LoggedRequest> Faults::Requests(const std::string& match) const
{
    const std::scoped_lock lock(mutex);
    std::vector<LoggedRequest> matching;
    std::ranges::copy_if(log, std::back_inserter(matching),
                         [&](const auto& request) { return Matches(match, request); });
    return matching;
}

// Takes no lock itself, since the methods it calls lock the same mutex.
std::optional<Reply> Faults::Control(const LoggedRequest& request)
{
    if (Matches("GET /control/requests", request))
    {
        auto lines = Json::array();
        // Bodies sent to "/auth/" are blanked and bearer tokens reduced to a yes or no.
        for (const auto& logged : Requests("*"))
            lines.push_back({{"method", logged.method},
                             {"target", logged.target},
                             {"body", logged.target.starts_with("/auth/") ? "" : logged.body},
                             {"authorized", !logged.bearer.empty()}});
        return lines;
    }

    if (Matches("POST /control/faults", request))
        Add(ReadFault(Json::parse(request.body)));
    else if (Matches("POST /control/clear-faults", request))
        Clear();
    else if (Matches("POST /control/release", request))
        Release();
    else
        return std::nullopt;
    return Reply();
}
} // namespace Sandbox
