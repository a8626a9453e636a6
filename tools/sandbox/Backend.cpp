/*
 * Runs requests against one world and keeps that world on disk. `Answer` holds the lock while it
 * dispatches to the routes, puts the old document back if the reply is an error, and then saves.
 * Exceptions from handlers become error replies on the way.
 */
#include "sandbox/Backend.h"

#include <filesystem>
#include <fstream>

namespace Sandbox
{
Backend::Backend(Options options) : options(std::move(options))
{
    // Reads the member because the parameter of the same name has been moved from. A file that
    // cannot be opened leaves the world as constructed; one that does not parse gives a discarded
    // value, which the check below rejects.
    if (std::ifstream file(this->options.stateFile); file)
        world.document = Json::parse(file, nullptr, false);
    if (!world.document.is_object())
        throw std::runtime_error("the state file is damaged: " + this->options.stateFile);
}

Reply Backend::Answer(const LoggedRequest& request)
{
    const std::scoped_lock lock(mutex);
    // Null marks that there is nothing to restore: a GET is spared the copy, so its handler's
    // changes would stay even after an error.
    auto before = request.method == "GET" ? Json() : world.document;
    auto reply = Dispatch(request);
    if (reply.status >= 400 && !before.is_null())
        world.document = std::move(before);
    Save();
    return reply;
}

// Nothing is rolled back here. `use` must not call back into this object, because the mutex is not
// recursive.
void Backend::WithWorld(const std::function<void(World&)>& use)
{
    const std::scoped_lock lock(mutex);
    use(world);
    Save();
}

Reply Backend::Dispatch(const LoggedRequest& request)
{
    try
    {
        const auto mark = request.target.find('?');
        Call call{.world = world,
                  .options = options,
                  .body = request.body.empty() ? Json() : Json::parse(request.body),
                  .bearer = request.bearer,
                  .query = ParseQuery(mark == std::string::npos ? "" : request.target.substr(mark + 1))};
        return Routes::All().Dispatch(request.method, request.target.substr(0, mark), call);
    }
    catch (const Refusal& refusal)
    {
        return Reply::Error(refusal.status, refusal.what());
    }
    catch (const Json::parse_error&)
    {
        // Has to come before Json::exception, its base class.
        return Reply::Error(422, "The body is not JSON");
    }
    catch (const Json::exception& error)
    {
        return Reply::Error(422, error.what());
    }
    catch (const std::exception& error)
    {
        return Reply::Error(500, error.what());
    }
}

void Backend::Save()
{
    if (options.stateFile.empty())
        return;
    auto text = world.document.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text == saved)
        return;
    const auto draft = options.stateFile + ".new";
    // The flush brings write errors to light before the rename, which replaces the old file in one
    // step, so an interrupted save leaves the old state readable.
    if (!(std::ofstream(draft) << text << std::flush))
        throw std::runtime_error("could not write " + draft);
    std::filesystem::rename(draft, options.stateFile);
    saved = std::move(text);
}
} // namespace Sandbox
