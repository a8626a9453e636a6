#pragma once

#include <array>
#include <string_view>

namespace Vessalin
{
/// The client's own art for one of the backend's pacts.
struct PactSO
{
    std::string_view pact_id;
    const char* bannerImage;
};

namespace PactDatabase
{
inline constexpr std::array pacts{
    PactSO{"wanderers-pact", "Pacts/Wanderer"},
    PactSO{"royal-pact", "Pacts/Royal"},
    PactSO{"champions-pact", "Pacts/Champion"},
};

/// Null for a pact without art of its own.
constexpr const PactSO* GetPact(std::string_view pact_id)
{
    for (const auto& pact : pacts)
        if (pact.pact_id == pact_id)
            return &pact;
    return nullptr;
}
} // namespace PactDatabase
} // namespace Vessalin
