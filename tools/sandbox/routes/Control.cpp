// What tests may do to the world. Faults and the request log are the server's own controls.

#include "sandbox/Routes.h"
#include "sandbox/Tokens.h"

namespace Sandbox
{
namespace
{
Reply ExpireTokens(Call& call)
{
    Tokens::ExpireAccessTokens(call.world);
    return {};
}

Reply AdvanceClock(Call& call)
{
    call.world.AdvanceClock(call.body.at("seconds"));
    return {};
}

void AddControlRoutes(Routes& routes)
{
    routes.Post("/control/issue-tokens", [](Call& call) { return Tokens::Issue(call.world, call.body.at("account")); });
    routes.Post("/control/expire-tokens", ExpireTokens);
    routes.Post("/control/advance-clock", AdvanceClock);
}
} // namespace

SANDBOX_ROUTES(AddControlRoutes);
} // namespace Sandbox
