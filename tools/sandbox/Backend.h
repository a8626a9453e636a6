#pragma once

#include "sandbox/Routes.h"

#include <mutex>

namespace Sandbox
{
/// The world behind its routes: one request at a time, each all or nothing, and saved afterwards.
class Backend
{
public:
    explicit Backend(Options options);

    Reply Answer(const LoggedRequest& request);
    void WithWorld(const std::function<void(World&)>& use);

private:
    Reply Dispatch(const LoggedRequest& request);
    void Save();

    const Options options;
    std::mutex mutex;
    World world;
    std::string saved;
};
} // namespace Sandbox
