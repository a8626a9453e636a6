#pragma once

#include "sandbox/Routes.h"

/// The tables "accounts" and "profiles". An account's id is the "user_id" of all that it owns; its profile has an id
/// of its own.
namespace Sandbox::Accounts
{
/// A player's account with its profile, stats and gold; a guest's has no user name. Returns its id.
std::string Create(World& world, const std::string& username, bool rich);
/// An account that nobody signs in to, and for which no hook runs. Returns its id.
std::string CreateOther(World& world, const std::string& username);
void Delete(World& world, const std::string& accountId);

Json& Get(World& world, const std::string& accountId);
/// The account as its owner is sent it.
Json Describe(World& world, const std::string& accountId);
/// The row is the record that the client is sent.
Json& Profile(World& world, const std::string& accountId);
/// The ids of the other players' accounts, weakest first. Each has a hero and a brigade of five.
std::vector<std::string> Others(World& world);
/// Whom a control is meant for: the bearer of the token, or else the newest player.
std::string Controlled(const Call& call);

/// Grants the hero and a first brigade around it, which the profile shows. Returns the hero.
Json& GrantHero(World& world, const std::string& accountId, const std::string& type, int level = 1);
} // namespace Sandbox::Accounts
