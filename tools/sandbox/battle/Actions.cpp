/*
 * Turns a fighter's turn into changes on the Field, drawing every chance from the World's dice.
 * TakeTurn looks for a skill with Triggered, aims it with Targets and carries it out with Use, or
 * else falls back on Attack. Both ways end in Answer, where those who were hit may use a skill of
 * their own. Damage and Bearable bend the numbers when playerWins is set; while it is empty, its
 * comparisons with a side are false and the fight is fair. Each roll moves the dice on, so
 * reordering the checks changes the battles that follow.
 */
#include "sandbox/battle/Actions.h"

#include <algorithm>
#include <cmath>

namespace Sandbox
{
namespace
{
/// Between equals, about three plain hits fell.
constexpr double Force = 2.2;

/// The key's value, or the fallback where it is missing or null.
template <class T>
T Given(const Json& record, const char* key, T fallback)
{
    return record.contains(key) && !record.at(key).is_null() ? record.at(key).get<T>() : fallback;
}

std::string Text(const Json& record, const char* key, const std::string& fallback = {})
{
    return Given(record, key, fallback);
}

const Json* EffectOf(const Json& skill, const std::string& type)
{
    for (const auto& effect : skill.at("skillEffects"))
        if (effect.at("skilleffecttype") == type)
            return &effect;
    return nullptr;
}

bool IsPlayable(const Json& skill)
{
    const auto known = {"Damage", "Drain", "Heal", "Revive", "Buff", "Debuff", "Affliction", "Ward"};
    // One known effect is enough. A skill with nothing but "Evade" doesn't pass, as Evades looks
    // for those itself.
    return std::ranges::any_of(known, [&](const char* type) { return EffectOf(skill, type) != nullptr; });
}

double ChanceOf(const Fighter::Skill& skill)
{
    const auto& range = skill.data.at("skillProbability");
    // Level 1 gives the minimum and level 20 the maximum. With 0.2 and 0.58, level 11 gives 0.2 +
    // 0.38 * 10 / 19 = 0.4.
    return std::lerp(range.at("min").get<double>(), range.at("max").get<double>(), (skill.level - 1) / 19.0);
}

/// A share of the actor's source stat, or else of `whole`.
int AmountOf(const Json& effect, const Fighter& actor, int whole)
{
    // The sign is dropped, since the effect's type already tells gain from loss. Without a value
    // it is a quarter: 250 of a `whole` of 1000. The result is at least 1.
    const auto value = std::abs(Given(effect, "value", 0.25));
    const auto source = Text(effect, "sourceStat");
    const int base = source.empty() ? whole : actor.stats.at(source);
    return std::max(1, static_cast<int>(value * base));
}
} // namespace

void Actions::Open(Fighter& actor)
{
    if (const auto* skill = Triggered(actor, "Opening"))
        Answer(actor, Use(actor, *skill, Targets(actor, *skill)));
}

void Actions::TakeTurn(Fighter& actor)
{
    const auto* skill = Triggered(actor, "Active");
    // A skill that comes off but finds nobody to aim at, such as a heal when no one is hurt, gives
    // way to a plain attack.
    if (const auto targets = skill ? Targets(actor, *skill) : Fighters(); !targets.empty())
        Answer(actor, Use(actor, *skill, targets));
    else
        Attack(actor);
}

int Actions::Bearable(const Fighter& target, int damage) const
{
    // The favoured side loses at most a quarter of its present health to a hit: with 100 left, 80
    // becomes 25. Below 4 the division yields 0, so the last points can't be lost.
    return playerWins == target.isPlayers ? std::min(damage, target.hp / 4) : damage;
}

bool Actions::Chance(double probability)
{
    // Of the 1000 equally likely rolls, 0.25 accepts the 250 from 0 to 249. A probability of 0
    // accepts none and 1 accepts them all.
    return world.Roll(0, 999) < probability * 1000;
}

const Json* Actions::Triggered(const Fighter& actor, const char* skillType)
{
    // The first skill to come off wins, so the order of the list is a priority. The dice are
    // rolled last, and only for playable skills of the wanted type.
    for (const auto& skill : actor.skills)
        if (skill.data.at("skillType") == skillType && IsPlayable(skill.data) && Chance(ChanceOf(skill)))
            return &skill.data;
    return nullptr;
}

Actions::Fighters Actions::Pick(Fighters from, int count)
{
    while (std::ssize(from) > count)
    {
        // Of two, the one further back is spared.
        const int last = static_cast<int>(from.size()) - 1;
        const int one = world.Roll(0, last);
        const int other = world.Roll(0, last);
        // The one with the greater "y" leaves the list, and on a tie the first drawn. Both draws
        // may name the same fighter, who then leaves whatever the row.
        from.erase(from.begin() + (from[one]->slot.at("y") >= from[other]->slot.at("y") ? one : other));
    }
    return from;
}

Actions::Fighters Actions::Targets(Fighter& actor, const Json& skill, Fighter* provoker)
{
    const auto& aim = skill.at("skillTargets");
    const auto scope = Text(aim, "scope");
    // Any scope but "Allies" starts from the opposing side, and "Self" and "Trigger" then replace
    // it. Without a provoker, "Trigger" stays with the opponents.
    auto candidates = field.Side(scope == "Allies" ? actor.isPlayers : !actor.isPlayers);
    if (scope == "Self")
        candidates = {&actor};
    else if (scope == "Trigger" && provoker)
        candidates = {provoker};

    const bool revives = EffectOf(skill, "Revive");
    const bool heals = scope != "Foes" && EffectOf(skill, "Heal");
    // A revival keeps the fallen and other skills keep the standing. A heal also passes over those
    // at full health, unless the scope is "Foes", since Use then gives the heal to the actor.
    std::erase_if(candidates, [&](const Fighter* each) {
        return each->Stands() == revives || (heals && each->hp == each->stats.at("HP"));
    });
    // Only the first hit of an attack without a wider pattern is ever shown.
    const bool single = EffectOf(skill, "Damage") && Text(skill, "skillPattern", "Single-Target") == "Single-Target";
    return Pick(candidates, single ? 1 : aim.at("count").at("max").get<int>());
}

int Actions::Damage(const Fighter& actor, Fighter& target, const std::string& stat, double factor)
{
    const bool physical = stat != "WIS";
    const double might = actor.stats.at(stat);
    const double guard = target.stats.at(physical ? "DEF" : "WIS");
    // Between equals with 100 in both stats, a factor of 1 and a roll of 100, this is 2.2 * 100 *
    // 100 / 200 = 110; the dice spread it from 99 to 121. The lower bound on the divisor avoids
    // dividing by zero.
    double damage = Force * fury * factor * might * might / std::max(1.0, might + guard) * world.Roll(90, 110) / 100;
    if (target.wards.contains(physical))
        damage /= 2;
    // Comes after the ward, so a ward can't weaken a favoured side's blow below this floor.
    // Against 500 maximum health it is 300, and two blows are enough.
    if (playerWins == actor.isPlayers)
        damage = std::max(damage, 0.6 * target.stats.at("HP"));
    return Bearable(target, std::max(1, static_cast<int>(damage)));
}

void Actions::Attack(Fighter& actor)
{
    // Needs a standing opponent, or at(0) throws. Fight makes sure of one before each turn.
    auto* target = Pick(field.Standing(!actor.isPlayers), 1).at(0);
    // An evaded attack ends here, so it draws no answer either.
    if (Evades(*target))
        return;
    // Only one hit of a plain attack is ever shown, so one that would spread spends its force on a single foe.
    const auto& blow = actor.autoattack.at("effects").at(0);
    const int damage = Damage(actor, *target, Text(blow, "stat", "ATK"), std::max(1.0, Given(blow, "value", 1.0)));
    field.Hurt({Step::NormalAttack, &actor, target, "Normal Attack", damage});
    Answer(actor, {target});
}

bool Actions::Evades(Fighter& target)
{
    // In a rigged fight the side meant to lose doesn't evade. Skills aren't evaded at all, since
    // Attack alone asks.
    for (const auto& skill : target.skills)
        if (playerWins != !target.isPlayers && EffectOf(skill.data, "Evade") && Chance(ChanceOf(skill)))
        {
            field.Write({Step::Evade, &target, nullptr, skill.data.at("skill_name")});
            return true;
        }
    return false;
}

Actions::Fighters Actions::Use(Fighter& actor, const Json& skill, const Fighters& targets)
{
    const std::string name = skill.at("skill_name");
    const auto* blow = EffectOf(skill, "Damage");
    int root = 0;
    // Damage lands on every target before the other effects. The first hit starts a chain with
    // root 0, and its id then ties the later hits and effects together.
    if (blow)
        for (auto* target : targets)
        {
            const int damage = Damage(actor, *target, Text(*blow, "sourceStat", "ATK"), Given(*blow, "value", 1.0));
            root = field.Hurt({Step::SkillAttack, &actor, target, name, damage, Json::object(), root});
        }

    for (const auto& effect : skill.at("skillEffects"))
    {
        // What is good in a skill aimed at foes is for its user.
        const auto type = Text(effect, "skilleffecttype");
        const bool kind = type == "Heal" || type == "Buff" || type == "Ward";
        const bool turned = kind && !targets.empty() && targets.front()->isPlayers != actor.isPlayers;
        // A target that the blow has just felled is passed over, except by a revival, which wants
        // the fallen. A turned effect reaches the actor once, however many foes were aimed at.
        for (auto* target : turned ? Fighters{&actor} : targets)
            if (target->Stands() != (type == "Revive") && Chance(effect.at("chance")))
                root = Apply(effect, actor, *target, name, root);
    }
    // Only damage can be answered; after a skill without it, Answer gets an empty list.
    return blow ? targets : Fighters();
}

int Actions::Apply(const Json& effect, Fighter& actor, Fighter& target, const std::string& skill, int root)
{
    const auto type = Text(effect, "skilleffecttype");
    const auto stat = Text(effect, "stat");
    const int share = AmountOf(effect, actor, target.stats.at("HP"));
    if (type == "Heal" || type == "Revive")
        return field.Restore(
            {type == "Heal" ? Step::Heal : Step::Revive, &actor, &target, skill, share, Json::object(), root});
    if ((type == "Buff" || type == "Debuff") && !stat.empty() && stat != "HP")
    {
        int& value = target.stats.at(stat);
        // The share is worked out again from the stat's present value, as the one above is based
        // on "HP". A debuff takes at most half of what is left: with a value of 100, an amount of
        // 80 becomes -50. No code here takes the change back.
        const int amount = AmountOf(effect, actor, value);
        const int change = type == "Buff" ? amount : -std::min(amount, value / 2);
        value += change;
        return field.Write({type == "Buff" ? Step::BuffAdded : Step::DebuffAdded, &actor, &target, skill, 0,
                            StatChange(stat, change), root});
    }
    if (type == "Affliction")
    {
        // A fighter has one affliction at a time, so a new one replaces the old along with its
        // remaining turns.
        target.affliction = Text(effect, "afflictionType", "Poison");
        target.afflictedTurns = Given(effect, "duration", 1);
        return field.Write({Step::AfflictionAdded, &actor, &target, skill, 0, AfflictionOf(target.affliction), root});
    }
    // The insertion is tried only for a ward, and one of a kind already held writes nothing.
    if (const bool physical = stat != "WIS"; type == "Ward" && target.wards.insert(physical).second)
        return field.Write({Step::WardAdded, &actor, &target, skill, 0, WardOf(physical), root});
    // The amount is capped by the target's health first, because the actor gains whatever is
    // passed on. Field gives the drain a chain of its own, so the root stays the same.
    if (type == "Drain" && actor.Stands())
        field.Drain(actor, target, skill, Bearable(target, std::min(share, target.hp)));
    return root;
}

void Actions::Answer(Fighter& attacker, const Fighters& hit)
{
    for (auto* victim : hit)
    {
        const auto* skill = Triggered(*victim, victim->Stands() ? "Reactive" : "Upon Death");
        const auto targets = skill ? Targets(*victim, *skill, &attacker) : Fighters();
        if (targets.empty())
            continue;
        // Has to be written before Use, which may revive the victim and so change which kind of
        // entry this is.
        field.Write({victim->Stands() ? Step::Reactive : Step::UponDeath, victim, nullptr, skill->at("skill_name")});
        Use(*victim, *skill, targets); // An answer draws no answer.
    }
}
} // namespace Sandbox
