#include "sandbox/Routes.h"
#include "sandbox/Tokens.h"

namespace Sandbox
{
namespace
{
void AddAuthRoutes(Routes& routes)
{
    routes.Get("/ping", [](Call&) -> Reply { return {{"message", "pong"}}; });
    routes.Post("/auth/refresh", [](Call& call) { return Tokens::Refresh(call.world, call.body.at("refresh_token")); });
}
} // namespace

SANDBOX_ROUTES(AddAuthRoutes);
} // namespace Sandbox
