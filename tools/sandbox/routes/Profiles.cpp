#include "sandbox/content/Content.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Brigades.h"

#include <algorithm>
#include <cctype>

namespace Sandbox
{
namespace
{
constexpr std::size_t LongestIntroduction = 160;

Reply Update(Call& call)
{
    const auto accountId = call.AccountId();
    auto& profile = Accounts::Profile(call.world, accountId);
    if (call.body.contains("picture"))
        profile["picture"] = Content::Character(call.body.at("picture")).at("id");
    if (call.body.contains("brigade_id"))
        profile["brigade_id"] = Brigades::Owned(call.world, accountId, call.body.at("brigade_id")).at("id");
    if (call.body.contains("introduction"))
    {
        const std::string introduction = call.body.at("introduction");
        if (introduction.size() > LongestIntroduction)
            throw Refusal("That introduction is too long");
        profile["introduction"] = introduction;
    }
    return profile;
}

Reply Search(Call& call)
{
    call.AccountId();
    const auto query = call.Query("query");
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    auto found = Json::array();
    for (const auto& profile : call.world.Table("profiles"))
    {
        const std::string name = profile.at("username");
        if (query.empty() || !std::ranges::search(name, query, {}, lower, lower).empty())
            found.push_back(profile);
    }
    return found;
}

void AddProfileRoutes(Routes& routes)
{
    routes.Put("/profile/me", Update);
    routes.Get("/social/users/search", Search);
}
} // namespace

SANDBOX_ROUTES(AddProfileRoutes);
} // namespace Sandbox
