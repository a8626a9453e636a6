// The rituals that teach and raise skills.

#include "sandbox/Routes.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Rituals.h"

namespace Sandbox
{
namespace
{
constexpr int LearningCost = 100'000;
constexpr int LeastHeroLevel = 50;
constexpr int TeacherLevel = 99;
constexpr std::size_t MostSkills = 3;

constexpr int CostPerSeed = 300;
constexpr std::size_t MostSeeds = 8;
constexpr std::array ExperienceByRarity{9, 45, 90, 1000, 1000, 1000};
constexpr int SameTypeFactor = 5;

Reply LearnSkill(Call& call)
{
    const auto accountId = call.AccountId();
    auto& hero = Rituals::Subject(call.world, accountId, call.body.at("hero_id"));
    if (&hero != Characters::HeroOf(call.world, accountId) || hero.at("level") < LeastHeroLevel)
        throw Refusal("Only a hero of level 50 can learn a skill");

    const auto teacher = Rituals::Consume(call.world, accountId, call.body.at("familiar_id"));
    if (teacher.at("level") != TeacherLevel || teacher.at("playerSkills").size() != 1)
        throw Refusal("This familiar cannot teach");
    const auto& lesson = teacher.at("playerSkills").front();
    if (!Content::Skill(lesson.at("skillData_id")).at("sacrificable"))
        throw Refusal("This skill cannot be passed on");

    auto& skills = hero.at("playerSkills").get_ref<Json::array_t&>();
    const auto& forgotten = call.body.at("forget_skill_id");
    if (!forgotten.is_null() &&
        std::erase_if(skills, [&](const Json& skill) { return skill.at("id") == forgotten; }) == 0)
        throw Refusal("Skill not found", 404);
    if (skills.size() >= MostSkills)
        throw Refusal("Choose a skill to forget first");
    if (std::ranges::any_of(skills,
                            [&](const Json& skill) { return skill.at("skillData_id") == lesson.at("skillData_id"); }))
        throw Refusal("Your hero knows this skill already");

    Items::Spend(call.world, accountId, Content::Gold, LearningCost);
    Characters::Learn(call.world, hero, lesson.at("skillData_id"), lesson.at("level"));
    return hero;
}

Reply Enhance(Call& call)
{
    const auto accountId = call.AccountId();
    auto& base = Rituals::Subject(call.world, accountId, call.body.at("base_character_id"));
    const std::vector<std::string> seedIds = call.body.at("seed_character_ids");
    if (seedIds.empty() || seedIds.size() > MostSeeds)
        throw Refusal("The ritual takes one to eight seeds");

    int experience = 0;
    for (const auto& id : seedIds)
    {
        const auto& type = Characters::TypeOf(Rituals::Consume(call.world, accountId, id, base.at("id")));
        experience += ExperienceByRarity.at(type.at("rarity").get<int>() - Content::Common) *
                      (type.at("id") == base.at("character_data_id") ? SameTypeFactor : 1);
        Items::Spend(call.world, accountId, Content::Gold, CostPerSeed);
    }
    for (auto& skill : base.at("playerSkills"))
        Characters::AddSkillExperience(skill, experience);
    return {{"skills", base.at("playerSkills")}};
}

void AddSkillRoutes(Routes& routes)
{
    routes.Post("/skills/learnSkill", LearnSkill);
    routes.Post("/skills/enhance", Enhance);
}
} // namespace

SANDBOX_ROUTES(AddSkillRoutes);
} // namespace Sandbox
