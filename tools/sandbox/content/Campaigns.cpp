/*
 * Builds the campaigns from their table, turning each drawn map into a graph of nodes joined by
 * edges. The list is read on the first call and kept for the rest of the run, so references and
 * node pointers into it stay valid. One extra campaign, made for measuring, borrows the settings
 * of the last one and is found by its id alone, not through the list.
 */
#include "sandbox/content/Campaigns.h"

#include "sandbox/content/Table.h"

#include <fmt/core.h>

#include <algorithm>

namespace Sandbox::Content
{
namespace
{
// A character's place in the text is its node's place on the map: row 2, lane 0 becomes
// "node-2-0". Characters outside `types`, such as '.', make no node but still hold their lane,
// while '-' makes a node of type "Empty".
Json ReadNodes(const std::vector<std::string>& rows)
{
    const std::map<char, std::string> types{{'S', "Start"}, {'E', "Enemy"}, {'B', "Boss"},      {'R', "Reward"},
                                            {'-', "Empty"}, {'L', "Last"},  {'T', "Tournament"}};
    auto nodes = Json::array();
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int lane = 0; lane < std::ssize(rows[row]); ++lane)
            if (const auto type = types.find(rows[row][lane]); type != types.end())
                nodes.push_back({{"id", fmt::format("node-{}-{}", row, lane)},
                                 {"x", lane},
                                 {"y", row},
                                 {"node_type", type->second},
                                 {"outgoing", Json::array()},
                                 {"incoming", Json::array()}});

    // A node leads to the next row's nodes at most one lane away, so lane 0 reaches lanes 0 and 1,
    // and lane 1 reaches 0 to 2. Both ends store the same edge.
    for (auto& from : nodes)
        for (auto& to : nodes)
            if (to["y"] == from["y"].get<int>() + 1 && std::abs(to["x"].get<int>() - from["x"].get<int>()) <= 1)
            {
                const Json edge{{"from_node_id", from["id"]}, {"to_node_id", to["id"]}};
                from["outgoing"].push_back(edge);
                to["incoming"].push_back(edge);
            }
    return nodes;
}

Campaign MakeLongMarch()
{
    // One start, 22 stretches of 3 rows by 3 lanes and one last node make 1 + 198 + 1 = 200 nodes.
    constexpr int Stretches = 22;
    std::vector<std::string> rows{".S."};
    for (int stretch = 0; stretch < Stretches; ++stretch)
        rows.insert(rows.end(), {"-RE", "-ET", "-BR"});
    rows.emplace_back(".L.");

    auto campaign = Campaigns().back();
    campaign.id = LongMarch;
    campaign.nodes = ReadNodes(rows);
    return campaign;
}
} // namespace

const Json* Campaign::Node(const std::string& nodeId) const
{
    const auto found = std::ranges::find_if(nodes, [&](const Json& node) { return node.at("id") == nodeId; });
    return found == nodes.end() ? nullptr : &*found;
}

const std::vector<Campaign>& Campaigns()
{
    static const auto campaigns = [] {
        std::vector<Campaign> read;
        for (const auto& line : ReadTable("campaigns"))
            read.push_back({.id = line.at("id"),
                            .level = std::stoi(line.at("level")),
                            .band = std::stoi(line.at("band")),
                            .enemies = Pieces(line.at("enemies"), ','),
                            .boss = line.at("boss"),
                            .nodes = ReadNodes(Pieces(line.at("map")))});
        return read;
    }();
    return campaigns;
}

const Campaign& FindCampaign(const std::string& id)
{
    if (id == LongMarch)
    {
        static const auto longMarch = MakeLongMarch();
        return longMarch;
    }
    const auto found = std::ranges::find(Campaigns(), id, &Campaign::id);
    if (found == Campaigns().end())
        throw Refusal("Campaign not found", 404);
    return *found;
}
} // namespace Sandbox::Content
