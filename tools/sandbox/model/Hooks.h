#pragma once

#include "sandbox/World.h"

#include <vector>

/// In any file: has `function` called on one of the occasions below, such as `SANDBOX_HOOK(HeroChosen, StartTutorial)`.
#define SANDBOX_HOOK(occasion, function)                                                                               \
    static const bool hooked##function = (::Sandbox::Hooks::All().occasion.Add(function), true)

namespace Sandbox
{
template <class... Arguments>
class Hook
{
public:
    using Function = void (*)(World&, Arguments...);

    void Add(Function function) { functions.push_back(function); }

    void operator()(World& world, Arguments... arguments) const
    {
        for (const auto function : functions)
            function(world, arguments...);
    }

private:
    std::vector<Function> functions;
};

/// Where features add and remove their own state. The functions of one hook run in no particular order.
struct Hooks
{
    static Hooks& All()
    {
        static Hooks all;
        return all;
    }

    /// Once, when the other players exist and before the first player's account does.
    Hook<> WorldSeeded;
    /// The id of a player's new account, and whether it is rich; a rich one is already stocked and has its hero.
    Hook<const std::string&, bool> AccountCreated;
    /// The ids of the account and of its first brigade. Rich accounts and the other players never choose.
    Hook<const std::string&, const std::string&> HeroChosen;
    /// A battle's row, with its "result", and whether the player won. A lost campaign battle can come again.
    Hook<Json&, bool> BattleFought;
    /// The id of an account that is about to go. Rows with it as their "user_id" or "owner_id" go by themselves.
    Hook<const std::string&> AccountDeleted;
};
} // namespace Sandbox
