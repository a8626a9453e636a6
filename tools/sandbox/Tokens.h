#pragma once

#include "sandbox/World.h"

/// Sessions. Only the tokens' hashes are kept, since the world is saved to a plain file.
namespace Sandbox::Tokens
{
/// Starts a session and returns its pair as the client is sent it.
Json Issue(World& world, const std::string& accountId);
/// Trades a refresh token, once, for a new pair.
Json Refresh(World& world, const std::string& refreshToken);
std::string AccountOf(World& world, const std::string& accessToken);
void Revoke(World& world, const std::string& accountId);
/// Access tokens stop working; refresh tokens still do.
void ExpireAccessTokens(World& world);

std::string Sha256(const std::string& text);
std::string HashPassword(const std::string& password, const std::string& salt);
std::string RandomHex(std::size_t bytes);
} // namespace Sandbox::Tokens
