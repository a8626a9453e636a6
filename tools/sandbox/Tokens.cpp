/*
 * Keeps sessions as rows of two tables, "access_tokens" and "refresh_tokens", that map a token's
 * SHA-256 to its account's id. The token itself leaves in Issue's answer, and Refresh and
 * AccountOf hash what the client sends to find the row again. Refresh spends its row and then goes
 * through Issue, while Revoke and ExpireAccessTokens simply drop rows. Passwords are hashed apart
 * from this, with a salt and many rounds.
 */
#include "sandbox/Tokens.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Sandbox::Tokens
{
namespace
{
constexpr int Unauthorized = 401;
// Written in hex, these make a token of 48 characters.
constexpr std::size_t TokenBytes = 24;

std::string Hex(const std::vector<unsigned char>& bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string NewToken(Json& table, const std::string& accountId)
{
    auto token = RandomHex(TokenBytes);
    table[Sha256(token)] = accountId;
    return token;
}
} // namespace

Json Issue(World& world, const std::string& accountId)
{
    return {{"access_token", NewToken(world.Table("access_tokens"), accountId)},
            {"refresh_token", NewToken(world.Table("refresh_tokens"), accountId)},
            {"token_type", "bearer"}};
}

Json Refresh(World& world, const std::string& refreshToken)
{
    auto& tokens = world.Table("refresh_tokens");
    const auto accountId = tokens.value(Sha256(refreshToken), "");
    // The account must be read before this line, which takes its row away. The number of erased
    // rows decides, so an unknown or already spent token is refused before Issue adds anything.
    // Older access tokens of the account stay as they are.
    if (tokens.erase(Sha256(refreshToken)) == 0)
        throw Refusal("Invalid refresh token", Unauthorized);
    return Issue(world, accountId);
}

std::string AccountOf(World& world, const std::string& accessToken)
{
    auto accountId = world.Table("access_tokens").value(Sha256(accessToken), "");
    if (accountId.empty())
        throw Refusal("Not authenticated", Unauthorized);
    return accountId;
}

void Revoke(World& world, const std::string& accountId)
{
    // Rows are keyed by hash, so an account's sessions can be found only by going through the
    // values.
    for (const char* table : {"access_tokens", "refresh_tokens"})
        std::erase_if(world.Table(table).get_ref<Json::object_t&>(),
                      [&](const auto& row) { return row.second == accountId; });
}

void ExpireAccessTokens(World& world)
{
    world.Table("access_tokens").clear();
}

std::string Sha256(const std::string& text)
{
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Hex(digest);
}

std::string HashPassword(const std::string& password, const std::string& salt)
{
    // Far fewer than a real backend would take, since many tests sign in.
    constexpr int rounds = 2000;
    // The digest's 32 bytes come back as 64 hex digits. The same password and salt give the same
    // text, so a caller can compare hashes if it keeps the salt.
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), SHA256_DIGEST_LENGTH, digest.data()) != 1)
        throw std::runtime_error("could not hash a password");
    return Hex(digest);
}

std::string RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no source of randomness");
    return Hex(random);
}
} // namespace Sandbox::Tokens
