#include "sandbox/model/Accounts.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Deliveries.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
/// The character that the invite panel advertises.
constexpr auto Showcase = "9a762f60-4d88-4d74-a49f-2486e8d138f8";

Reply UseCode(Call& call)
{
    auto& world = call.world;
    const auto accountId = call.AccountId();
    const std::string code = call.body.at("code");
    const auto& profiles = world.Table("profiles");
    const auto host = std::find_if(profiles.begin(), profiles.end(),
                                   [&](const Json& profile) { return profile.at("invite_code") == code; });
    if (host == profiles.end())
        throw Refusal("Invalid invite code", 404);
    const std::string hostId = host->at("user_id");
    if (hostId == accountId)
        throw Refusal("You cannot use your own invite code");
    if (world.Table("referrals").contains(accountId))
        throw Refusal("You have already used an invite code");

    world.Table("referrals")[accountId] = {{"user_id", accountId}};
    for (const auto& recipient : {accountId, hostId})
        Deliveries::SendCharacter(world, recipient, Characters::Grant(world, "", Showcase), "Invitation");
    Deliveries::Notify(world, hostId, "REFERRAL_REWARD", "Invitation",
                       "Joined with your invite code. Your reward is in the wagon.", {{"used_by", accountId}});
    return Reply::Success("Invite code accepted");
}

void AddReferralRoutes(Routes& routes)
{
    routes.Post("/social/referral/use", UseCode);
}
} // namespace

SANDBOX_ROUTES(AddReferralRoutes);
} // namespace Sandbox
