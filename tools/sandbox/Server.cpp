/*
 * Puts the world and the faults behind a loopback HTTP server. A connection is served on a pool
 * thread: `Serve` asks the faults what should happen, gets a forced or a real reply, waits if the
 * fault says so, and then answers or drops the connection. The public methods call the same core
 * directly from the caller's thread, without HTTP.
 */
#include "sandbox/Server.h"

#include "sandbox/Backend.h"
#include "sandbox/Faults.h"

#include <fmt/core.h>
#include <httplib.h>

namespace Sandbox
{
namespace
{
constexpr auto Host = "127.0.0.1";
constexpr std::string_view Prefix = "/api";
// A held or delayed request occupies its thread until it goes on, so at most eight can wait at a
// time.
constexpr int Threads = 8;
constexpr time_t SocketPatience = 5;

// One per thread is enough, because a pool thread serves one connection at a time.
thread_local socket_t servedSocket = INVALID_SOCKET;

/// Serves one request a connection, and lets its handler reach the socket in order to drop it.
class Listener : public httplib::Server
{
    bool process_and_close_socket(socket_t socket) override
    {
        servedSocket = socket;
        const bool served =
            httplib::detail::process_client_socket(socket, SocketPatience, 0, SocketPatience, 0, [this](auto& stream) {
                bool closed = false;
                return process_request(stream, true, closed, nullptr);
            });
        httplib::detail::close_socket(socket);
        return served;
    }
};

LoggedRequest Describe(const httplib::Request& request)
{
    constexpr std::string_view scheme = "Bearer ";
    const auto authorization = request.get_header_value("Authorization");
    return {.method = request.method,
            .target = request.target.substr(Prefix.size()),
            .body = request.body,
            .bearer = authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : authorization,
            .contentType = request.get_header_value("Content-Type")};
}

Reply Forced(const Fault& fault)
{
    // A fault with a body but no status answers with 200.
    auto reply = Reply::Error(fault.status == 0 ? 200 : fault.status, "The sandbox was told to fail");
    reply.body = fault.body.value_or(reply.body);
    return reply;
}
} // namespace

class Server::Core
{
public:
    explicit Core(const Options& options) : backend(options)
    {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        const auto paths = fmt::format("{}/.*", Prefix);
        listener.Get(paths, serve).Post(paths, serve).Put(paths, serve).Delete(paths, serve);
        listener.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
        listener.set_tcp_nodelay(true);
        // The library's default would let a second sandbox share the port.
        listener.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        port = options.port == 0 ? listener.bind_to_any_port(Host) : options.port;
        // Binding happens on this thread, so a port that is taken makes the constructor throw.
        // `bind_to_port` runs only for a fixed port, as the other case is already bound.
        if (port < 0 || (options.port != 0 && !listener.bind_to_port(Host, port)))
            throw std::runtime_error(fmt::format("port {} is taken", options.port));
        thread = std::thread([this] { listener.listen_after_bind(); });
        // Once this loop ends the server accepts requests, and the destructor's `stop` is sure to
        // meet a running listener.
        while (!listener.is_running())
            std::this_thread::yield();
    }

    ~Core()
    {
        // Must come first: handlers still held would keep their pool threads busy, and the join
        // would wait for them forever.
        faults.Close();
        listener.stop();
        thread.join();
    }

    Reply Answer(const LoggedRequest& request)
    {
        const auto control = faults.Control(request);
        return control ? *control : backend.Answer(request);
    }

    Backend backend;
    Faults faults;
    int port = 0;

private:
    void Serve(const httplib::Request& incoming, httplib::Response& response)
    {
        const auto request = Describe(incoming);
        // Control requests pass by the faults and the log, so a fault that matches "*" cannot
        // block the request meant to release it.
        const auto fault = request.target.starts_with("/control/") ? Fault() : faults.Admit(request);
        if (fault.beforeRoute && (fault.drop || fault.hold))
        {
            // The backend never acts on it, nor answers.
            faults.HoldBack(fault);
            // Only shuts the connection down; the listener closes the socket itself once the
            // handler has returned.
            shutdown(servedSocket, SHUT_RDWR);
            return;
        }
        // The route runs before the wait, so the backend has already acted, and its lock is free
        // again, while the reply is held.
        auto reply = fault.status != 0 || fault.body ? Forced(fault) : Answer(request);
        if (fault.rewrite)
            reply.body = fault.rewrite(std::move(reply.body));
        faults.HoldBack(fault);
        if (fault.drop)
            shutdown(servedSocket, SHUT_RDWR);

        // The library would otherwise spend long on compressing for loopback.
        const_cast<httplib::Request&>(incoming).headers.erase("Accept-Encoding");
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        if (!fault.location.empty())
            response.set_header("Location", fault.location);
    }

    Listener listener;
    std::thread thread;
};

Server::Server(const Options& options) : core(std::make_unique<Core>(options)) {}

// Defined here because the unique_ptr needs the complete `Core` to destroy it.
Server::~Server() = default;

std::string Server::Url() const
{
    return fmt::format("http://{}:{}{}", Host, core->port, Prefix);
}

void Server::AddFault(Fault fault)
{
    core->faults.Add(std::move(fault));
}

void Server::ClearFaults()
{
    core->faults.Clear();
}

void Server::ReleaseHeld()
{
    core->faults.Release();
}

int Server::HeldCount() const
{
    return core->faults.HeldCount();
}

std::vector<LoggedRequest> Server::Requests(const std::string& match) const
{
    return core->faults.Requests(match);
}

void Server::ForgetRequests()
{
    core->faults.ForgetRequests();
}

// The target starts below "/api", as in "/control/battle". Control routes for faults are tried
// first, then the backend.
Answer Server::Ask(const std::string& method, const std::string& target, const std::string& body,
                   const std::string& bearer)
{
    auto reply = core->Answer({.method = method, .target = target, .body = body, .bearer = bearer});
    return {reply.status, std::move(reply.body)};
}

void Server::WithWorld(const std::function<void(World&)>& use)
{
    core->backend.WithWorld(use);
}
} // namespace Sandbox
