/*
 * Checks the purchase rules, texts, pictures and layout of the blood-linked trees on nodes parsed
 * from JSON or built in place, without opening a scene. The rule tests and some text tests share
 * one sample progression, built anew at each use, so a test may change its copy. A rule answers
 * with a refusal text, or with nothing when the step is allowed, which the tables write as an
 * empty text.
 */
#include "DataManager/BloodLinkedRules.h"

#include "Engine/Sprite.h"
#include "Scenes/BloodLinked/NodePictures.h"
#include "Scenes/BloodLinked/NodeTexts.h"
#include "Scenes/BloodLinked/TreeLayout.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using Node = BloodLinkedUpgradeNode;

BloodLinkedProgression Sample()
{
    // Case differs between ids that must still meet: EVO names the node evo, and c asks for A.
    // With 40 gold and 1 fragment, dear (100 gold) and soulful (3 fragments) each fall short on
    // one cost.
    auto progression = *FromJson<BloodLinkedProgression>(R"({"gold":40,"soulFragmentBalance":1,"currentStage":2,
        "evolutionAvailability":{"nodeId":"EVO","requiredNodes":["a","r2","r3"],"missingNodes":["r2","r3"],"purchasedCount":1},
        "statsTree":{"nodes":[
            {"nodeId":"a","state":"PURCHASED","treeType":"Skills"}, {"nodeId":"b","state":"purchased"},
            {"nodeId":"c","state":"purchased","prerequisites":["A","a"," "]},
            {"nodeId":"d","state":"purchased","prerequisites":["a","b"]},
            {"nodeId":"twin","state":"purchased","nodeType":"DoubleSkill"},
            {"nodeId":"dear","state":"Available","goldCost":100,"prerequisites":["c"]},
            {"nodeId":"soulful","state":"available","soulFragmentCost":3},
            {"nodeId":"early","state":"available","prerequisites":["dear"]}, {"nodeId":"odd","state":"?"},
            {"nodeId":"evo","nodeType":"RarityUpgrade"}, {"nodeId":"later","nodeType":4},
            {"nodeId":"fine","state":"available","prerequisites":["dear","b"]}]}})");
    progression.Normalize();
    return progression;
}

TEST(BloodRules, EachObjectionHasItsText)
{
    const auto progression = Sample();
    // One purchased prerequisite is enough: fine passes on b although dear is not purchased, while
    // early has dear alone and is refused. The evolution data names evo but not later, hence their
    // different refusals.
    for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
             {"a", "This node is already purchased."},
             {"evo", "This rarity upgrade is activated through evolution."},
             {"later", "This rarity upgrade is not available for the current stage."},
             {"early", "Purchase one of the prerequisite nodes first."},
             {"odd", "Purchase one of the prerequisite nodes first."},
             {"DEAR", "Not enough gold to purchase this node: need 100, have 40."},
             {"soulful", "Not enough Soul Fragments to purchase this node: need 3, have 1."},
             {"fine", ""}})
        EXPECT_EQ(BloodLinkedRules::ValidateNodePurchase(progression, *progression.GetNodeById(id)).value_or(""), text);

    // Without a, c would lose its only prerequisite, but d would still have b, so the refusal
    // names c alone. In turn b may go, because d keeps a and fine is not purchased.
    for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
             {"dear", "This node has not been purchased."},
             {"twin", "This node is permanent and cannot be unboosted."},
             {"a", "Cannot unboost this node: the purchased node(s) c depend on it."},
             {"b", ""}})
        EXPECT_EQ(BloodLinkedRules::ValidateNodeUnboost(progression, *progression.GetNodeById(id)).value_or(""), text);

    EXPECT_EQ(BloodLinkedRules::ValidateEvolution(progression), "Purchase the prerequisite node(s) first: r2, r3.");
    EXPECT_EQ(BloodLinkedRules::ValidateEvolution({}), "No rarity upgrade is configured for evolution stage 0.");
}

TEST(BloodRules, NodesAreNormalisedAndFollowAnUnboost)
{
    auto progression = Sample();
    // The node itself says Skills, but the tree that holds it decides.
    EXPECT_EQ(progression.GetNodeById("a")->treeType, BloodLinkedTreeType::Stats);
    // A and a count as one id, kept in its first spelling, and the blank entry is dropped.
    EXPECT_THAT(progression.GetNodeById("c")->prerequisites, testing::ElementsAre("A"));

    // The state asked for is not final: c becomes available because a is still purchased, and dear
    // is locked because c was its one prerequisite.
    progression.SetNodeState("c", Node::STATE_LOCKED);
    EXPECT_TRUE(progression.GetNodeById("c")->IsAvailable());
    EXPECT_TRUE(progression.GetNodeById("dear")->IsLocked());
}

TEST(BloodNodes, TextsDescribeValueCostAndEvolution)
{
    const auto node = FromJson<Node>(R"({"upgradeValue":{"stat":"HP","amount":300,"also":[true,null]}})");
    // Null leaves nothing after its separator, so the text ends in a comma and a space.
    EXPECT_EQ(NodeTexts::DescriptionText(*node), R"(Stat Upgrade, stat: "HP", amount: 300, also: yes, )");
    EXPECT_EQ(NodeTexts::CostText(5, 3, "Shards"), "5 Gold + 3 Shards");
    EXPECT_EQ(NodeTexts::EvolutionCostText(Sample()), "Free");
    EXPECT_EQ(NodeTexts::EvolutionRequirementsText(Sample()),
              "Evolution: Stage 2 → 3, Requires 1/3 node(s) purchased, Missing: r2, r3");
}

TEST(BloodNodes, PicturesFollowKindTierAndState)
{
    const auto* skillNode = R"({"treeType":"Skills"})";
    // The amount sets the tier, 300 giving 01, 600 giving 02 and 1000 giving 03, and a purchased
    // node drops the lock part. For skills the tier follows the digit in the name, as x2 gives 2.
    const std::vector<std::tuple<const char*, const char*, std::string>> cases{
        {R"({"upgradeValue":{"stat":"agi","amount":1000}})", "", "Panel_agi_03_lockl"},
        {R"({"upgradeValue":{"stat":"WIS","amount":"600"},"state":"purchased"})", "", "Panel_wiz_02l"},
        {R"({"upgradeValue":{"stat":"HP","amount":450}})", "", ""},
        {R"({"upgradeValue":"{\"stat\":\"def\",\"amount\":300}"})", "", "Panel_def_01_lockl"},
        {R"({"upgradeValue":"def 300"})", "", ""},
        {R"({"upgradeValue":[300]})", "", ""},
        {R"({"nodeType":"RandomStat"})", "", "Panel_high_risk_lockl"},
        {skillNode, "", ""},
        {skillNode, R"({"skill_name":"x4","skillGroup":"Counter"})", ""},
        {skillNode, R"({"skill_name":"x2","skillGroup":"Protect Counter"})", "Panel_skill_counter_2_lockl"},
        {skillNode, R"({"skill_name":"x1","skillEffects":[{"skilleffecttype":"Buff","stat":"WIS"}]})",
         "Panel_skill_buff_offense_1_lockl"},
        {skillNode, R"({"skill_name":"x1","skillEffects":[{"skilleffecttype":"Buff","stat":"DEF"}]})",
         "Panel_skill_buff_defense_1_lockl"},
        {skillNode, R"({"skill_name":"x3","skillEffects":[{"skilleffecttype":"Damage","stat":"AGI"}]})",
         "Panel_skill_physical_attack_3_lockl"},
        {skillNode, R"({"skill_name":"x3","skillEffects":[{"skilleffecttype":"Damage","stat":"HP"}]})", ""},
    };
    for (const auto& [node, skill, name] : cases)
    {
        EXPECT_EQ(NodePictures::ResolveSpriteName(*FromJson<Node>(node), FromJson<SkillData>(skill).get()), name)
            << node << skill;
        // Matching the expected name is not enough: the sprite must exist under it too.
        EXPECT_TRUE(name.empty() || Sprite::Exists(NodePictures::NODE_SPRITE_PATH + name)) << name;
    }
}

TEST(BloodNodes, TheClosestTwoLieAFingerApartOnAnyGrid)
{
    for (const int step : {1, 40})
    {
        // Rows 0 and 40 end up as far apart as rows 0 and 1, so the closest pair sets the scale,
        // not the grid's numbers. The columns lie around a middle of 0, which puts the right one
        // at 1.25 Pitch. The last node has no grid place and gets no position.
        const std::vector<Node> nodes{{.gridRow = 0, .gridColumn = -step},
                                      {.gridRow = step, .gridColumn = -step},
                                      {.gridRow = 0, .gridColumn = step},
                                      {}};
        const TreeLayout layout(nodes);
        EXPECT_FLOAT_EQ(layout.PositionOf(nodes[0])->y - layout.PositionOf(nodes[1])->y, TreeLayout::Pitch);
        EXPECT_FLOAT_EQ(layout.PositionOf(nodes[2])->x, 1.25F * TreeLayout::Pitch);
        EXPECT_FALSE(layout.PositionOf(nodes[3]));
    }
}
} // namespace
} // namespace Vessalin
