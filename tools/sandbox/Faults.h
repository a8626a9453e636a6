#pragma once

#include "sandbox/Routes.h"

#include <condition_variable>
#include <mutex>

namespace Sandbox
{
/// The planned faults and the log of requests; safe to use from any thread.
class Faults
{
public:
    void Add(Fault fault);
    void Clear();
    /// Logs the request and uses up the first fault that matches; an empty fault when none does.
    Fault Admit(const LoggedRequest& request);
    /// Blocks for as long as the fault delays or holds its reply.
    void HoldBack(const Fault& fault);
    void Release();
    /// Releases everything, now and from now on.
    void Close();

    int HeldCount() const;
    std::vector<LoggedRequest> Requests(const std::string& match) const;
    void ForgetRequests();
    /// Answers the control routes for all the above; nothing for any other request.
    std::optional<Reply> Control(const LoggedRequest& request);

private:
    mutable std::mutex mutex;
    std::condition_variable released;
    std::vector<Fault> planned;
    std::vector<LoggedRequest> log;
    int releases = 0;
    int held = 0;
    bool closed = false;
};
} // namespace Sandbox
