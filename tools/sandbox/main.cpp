// Serves until it is interrupted, and prints its address once it listens.

#include "sandbox/Server.h"

#include <fmt/core.h>

#include <csignal>
#include <span>

namespace
{
Sandbox::Options ReadOptions(std::span<char*> arguments)
{
    Sandbox::Options options;
    // Starts past the program's name. An option that lacks its value falls through to the usage
    // error.
    for (std::size_t at = 1; at < arguments.size(); ++at)
    {
        const std::string_view name = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (name == "--rich")
            options.rich = true;
        else if (name == "--state" && hasValue)
            options.stateFile = arguments[++at];
        else if (name == "--port" && hasValue)
            options.port = std::stoi(arguments[++at]);
        else
            throw std::runtime_error("usage: vessalin-sandbox [--state FILE] [--port N] [--rich]");
    }
    return options;
}
} // namespace

int main(int argc, char** argv)
{
    // Blocked before the server exists, because new threads inherit the mask: a signal then stays
    // pending until `sigwait` takes it, instead of ending the process.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try
    {
        const Sandbox::Server server(ReadOptions({argv, static_cast<std::size_t>(argc)}));
        fmt::print("{}\n", server.Url());
        // Output to a pipe is held in a buffer, so without this a waiting reader would not see the
        // address.
        std::fflush(stdout);
        int received = 0;
        // Gives 0 once either signal arrives, which becomes the exit status; the server lives
        // until then.
        return sigwait(&stops, &received);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "vessalin-sandbox: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
