/*
 * Ties a blood-linked familiar to its path and lists the stages along it; the path's name is the
 * key to both the fragment item and the stages in `Content`.
 */
#include "sandbox/model/BloodPaths.h"

#include "sandbox/content/Content.h"

namespace Sandbox::BloodPaths
{
std::string FragmentOf(const std::string& path)
{
    return path + " Soul Fragment";
}

std::string PathOf(const Json& type)
{
    if (!type.at("is_blood_linked"))
        throw Refusal("This familiar is not blood-linked");
    return type.at("blood_linked_path");
}

Json DescribeStages(const std::string& path)
{
    auto stages = Json::array();
    const auto paths = Content::BloodPaths();
    // Rarities count from 1 and `RarityNames` from 0, so rarity 1 takes entry 0.
    for (const auto& type : paths.at(path))
        stages.push_back({{"id", type.at("id")},
                          {"name", type.at("characterName")},
                          {"rarity", Content::RarityNames.at(type.at("rarity").get<int>() - 1)},
                          {"stage", type.at("evolution_stage")},
                          {"maxStage", type.at("evolution_max_stage")}});
    return stages;
}
} // namespace Sandbox::BloodPaths
