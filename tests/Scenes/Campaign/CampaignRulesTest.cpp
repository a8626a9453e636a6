/*
 * Checks campaign rules without playing: when a visited node still has a battle to fight, how a
 * graph is built from campaign data and searched, and whether the world's zones match the
 * campaigns that the sandbox serves. The first two work on small JSON or literal data, while the
 * last launches the game to read its world database and pictures.
 */
#include "DataManager/Models/Campaign.h"
#include "Scenes/CampaignScene/Map/CampaignGraph.h"
#include "Scenes/WorldMaps/WorldDatabase.h"
#include "Support/GameTest.h"
#include "sandbox/content/Campaigns.h"
#include "sandbox/content/Content.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
TEST(CampaignRulesTest, ABattleIsPendingWhileUnresolvedOrLost)
{
    // A battle needs an id and an explicit false: a null battle_resolved counts as not pending,
    // and so does a missing battle whatever the flag says.
    const std::pair<const char*, bool> cases[]{
        {R"({"battle_id": "b", "battle_resolved": false})", true},
        {R"({"battle_id": "b", "battle_resolved": true, "battle_won": false})", true},
        {R"({"battle_id": "b", "battle_resolved": true, "battle_won": true})", false},
        {R"({"battle_id": "b", "battle_resolved": null, "battle_won": null})", false},
        {R"({"battle_id": null, "battle_resolved": false})", false}};
    for (const auto& [json, pending] : cases)
        EXPECT_EQ(FromJson<VisitedNode>(json)->HasPendingBattle(), pending) << json;
}

TEST(CampaignRulesTest, AGraphLinksKnownNodesAndIsSearchedBothWays)
{
    // The data is uneven on purpose: b comes before the start node, one link leads to an unknown
    // id, and outgoing is null for d and absent for e.
    const CampaignGraph graph(*FromJson<CampaignData>(R"({"nodes": [
        {"id": "b", "x": 4, "y": 2, "incoming": [{}], "outgoing": [{"to_node_id": "c"}, {"to_node_id": "gone"}]},
        {"id": "a", "x": 0, "y": 3, "outgoing": [{"to_node_id": "b"}, {"to_node_id": "e"}]},
        {"id": "c", "x": 1, "y": 6, "outgoing": [{"to_node_id": "d"}]},
        {"id": "d", "x": 1, "y": 3, "outgoing": null},
        {"id": "e", "x": 1, "y": 3}]})"));
    EXPECT_EQ(graph.FindStartNode(), graph.GetNode("a"));
    EXPECT_EQ(graph.GetNode("b")->outgoing, std::vector{graph.GetNode("c")});
    // The nodes span x from 0 to 4 and y from 2 to 6, which puts the centre at 2, 4.
    EXPECT_EQ(graph.GetBounds().Center(), (Vec2{2, 4}));
    // Node e has no outgoing links, so the search must go back to a (depth 1) and forward again to
    // b (depth 2); c would be depth 3.
    EXPECT_EQ(CampaignGraph::GetNodesWithinDepth(*graph.GetNode("e"), 2),
              (std::set{graph.GetNode("e"), graph.GetNode("a"), graph.GetNode("b")}));

    // Where every node has an incoming link, the first one listed is the start.
    const CampaignGraph ring({.nodes = {{.id = "x", .incoming = {{}}}, {.id = "y", .incoming = {{}}}}});
    EXPECT_EQ(ring.FindStartNode(), ring.GetNode("x"));
    EXPECT_EQ(CampaignGraph({}).FindStartNode(), nullptr);
}

using WorldDataTest = GameTest;

TEST_F(WorldDataTest, TheWorldHasItsPicturesAndEachZoneAPlayableCampaignInTheSandbox)
{
    Launch("");
    const auto& world = *WorldDatabase::Instance();
    // The tutorial's campaign goes first and belongs to no area; the order matters for the
    // comparison at the end.
    std::vector<std::string> zones{world.tutorialBiome.campaignId};
    EXPECT_EQ(world.GetArea(zones.front()), nullptr);
    for (const auto& region : world.regions)
        for (const auto& area : region.areas)
        {
            for (const auto& picture : {region.icon, region.sprite, area.icon, area.sprite, area.background})
                EXPECT_TRUE(Sprite::Exists(picture)) << picture;
            std::ranges::transform(area.biomes, std::back_inserter(zones), &BiomeSO::campaignId);
        }

    std::vector<std::string> served;
    for (const auto& campaign : Sandbox::Content::Campaigns())
    {
        served.push_back(campaign.id);
        for (const auto& node : campaign.nodes)
        {
            // Checked in both directions: a node without a way out must be the last, and the last
            // must have none. The same holds for the start and the ways in.
            EXPECT_EQ(node.at("outgoing").empty(), node.at("node_type") == "Last") << campaign.id << node;
            EXPECT_EQ(node.at("incoming").empty(), node.at("node_type") == "Start") << campaign.id << node;
            if (node.at("node_type") == "Boss")
                EXPECT_NO_THROW(Sandbox::Content::Character(campaign.boss)) << campaign.id;
        }
        for (const auto& enemy : campaign.enemies)
            EXPECT_NO_THROW(Sandbox::Content::Character(enemy)) << enemy;
    }
    // Compares order as well as content, so a zone added to the world needs its campaign at the
    // same place in the sandbox.
    EXPECT_EQ(zones, served);
}
} // namespace
} // namespace Vessalin
