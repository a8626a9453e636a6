/*
 * Plays a scripted battle that puts the many kinds of log entry on show, with no dice and no rules
 * of combat. Play gives each scene a round of its own, and the scenes build on each other: what
 * Blessings grants, Tricks takes away, and Finale fells whoever Deaths has left standing. Hits,
 * heals and drains go through Field and change health for real. Buffs, wards and afflictions are
 * merely written to the log, so the fighters' stats and conditions stay as they were.
 */
#include "sandbox/battle/Showcase.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
class Showcase
{
public:
    Showcase(Field& field, const std::vector<Json>& skills) : field(field), skills(skills) {}

    void Play()
    {
        // The order matters, since later scenes refer to what earlier ones have shown and use the
        // health they have left.
        for (const auto scene : {&Showcase::Blessings, &Showcase::Attacks, &Showcase::Afflictions, &Showcase::Tricks,
                                 &Showcase::Deaths, &Showcase::Finale})
        {
            field.StartRound();
            (this->*scene)();
        }
    }

private:
    void Blessings()
    {
        const auto blessing = SkillWith("skillGroup", "Buff");
        // Its root ties the three blessings of the allies into one chain. The foes' entries below
        // pass none, so each starts its own.
        const int root = field.Write({Step::BuffAdded, Ally(0), Ally(0), blessing, 0, StatChange("ATK", 240)});
        field.Write({Step::BuffAdded, Ally(0), Ally(1), blessing, 0, StatChange("DEF", 180), root});
        field.Write({Step::BuffAdded, Ally(0), Ally(2), blessing, 0, SpecialEffect("Haste"), root});
        field.Write({Step::BuffAdded, Foe(1), Foe(1), blessing, 0, StatChange("WIS", 150)});
        field.Write({Step::BuffAdded, Foe(1), Foe(3), blessing, 0, StatChange("AGI", 90)});
        field.Write({Step::DebuffAdded, Foe(2), Ally(2), "Withering Stare", 0, StatChange("AGI", -120)});
        field.Write({Step::WardAdded, Ally(1), Ally(1), "Iron Vigil", 0, WardOf(true)});
        field.Write({Step::WardAdded, Foe(0), Foe(0), "Glass Veil", 0, WardOf(false)});
    }

    void Attacks()
    {
        Strike(Step::NormalAttack, Ally(0), {Foe(2)}, "Normal Attack");
        field.Write({Step::FocusAttack, Foe(2), nullptr, "Gathering Storm"});
        Strike(Step::SkillAttack, Foe(2), {Ally(1)}, SkillWith("skillPattern", "Single-Target"));
        Strike(Step::SkillAttack, Ally(1), {Foe(0), Foe(4), Foe(1)}, SkillWith("skillPattern", "Multi-Target"));
        // The returned root hangs the debuff and the reactive entry on this attack, as if they had
        // followed from it.
        const int root = Strike(Step::SkillAttack, Ally(2), foes, SkillWith("skillPattern", "AoE"));
        field.Write({Step::DebuffAdded, Ally(2), Foe(2), "", 0, StatChange("DEF", -200), root});
        field.Write({.step = Step::Reactive, .actor = Foe(3), .skill = "Spiteful Answer", .root = root});
        Strike(Step::SkillAttack, Foe(3), allies, SkillWith("skillPattern", "Sweeping"));
        Strike(Step::SkillAttack, Ally(3), {Foe(1), Foe(3)}, SkillWith("skillPattern", "Fork"));
        const auto together = SkillWith("skillPattern", "Multi-Target");
        // The inner strike is an argument, so it runs first, and its root puts the second
        // attacker's blow into the same chain.
        Strike(Step::CoopAttack, Ally(4), {Foe(4)}, together, Strike(Step::CoopAttack, Ally(0), {Foe(4)}, together));
        // Comes after the hits on this ally, since Restore gives back only what is missing. From
        // 1000 health the two hits leave 800 and then 640, and a fifth of that, 128, is healed.
        field.Restore({Step::Heal, Ally(2), Ally(1), SkillWith("skillGroup", "Healing"), Scratch(Ally(1))});
    }

    void Afflictions()
    {
        const std::vector<std::string> all{"Poison", "Envenom", "Paralyze", "Freeze", "Disable", "Silence",
                                           "Blind",  "Burn",    "Confuse",  "Sleep",  "Bleed",   "Death"};
        // There are more afflictions than the five foes required, so the index wraps round: with
        // exactly five, the first foe gets Poison, Silence and Bleed, the last of which ticks
        // below.
        for (std::size_t at = 0; at < all.size(); ++at)
            field.Write({Step::AfflictionAdded, Ally(0), Foe(at), "", 0, AfflictionOf(all[at])});
        field.Hurt({Step::AfflictionTick, nullptr, Foe(0), "", Scratch(Foe(0)), AfflictionOf("Bleed")});
        field.Write({Step::AfflictionEffect, Foe(4)});
        Strike(Step::ConfusedAttack, Foe(3), {Foe(2)}, "Normal Attack");
        field.Write({Step::ConfusedDebuff, Foe(3), Foe(4), "Withering Stare", 0, StatChange("ATK", -80)});
        // One entry for each foe, however many afflictions were shown on it.
        for (auto* foe : foes)
            field.Write({Step::AfflictionRemoved, nullptr, foe});
    }

    void Tricks()
    {
        // The amount is that of the blessing this foe received in the first scene.
        field.Write({Step::Steal, Ally(3), Foe(1), "Light Fingers", 0, StatChange("WIS", 150)});
        field.Write({Step::Swap, Ally(0), Foe(0), "Changeling's Bargain"});
        field.Write({Step::Absorb, Ally(4), Foe(2), "Hollow Hunger"});
        field.Drain(*Ally(2), *Foe(1), "Red Tithe", Scratch(Foe(1)));
        field.Write({Step::Dispel, Ally(1), Foe(3), "Unweaving"});
        field.Write({Step::React, Foe(0), nullptr, "Spiteful Answer"});
        field.Hurt({Step::Protect, Ally(1), Ally(1), "Iron Vigil", Scratch(Ally(1))});
        field.Write({Step::Evade, Ally(3), nullptr, "Sidestep"});
        field.Write({Step::Random, Foe(4), nullptr, "Fool's Wager"});
        field.Write({Step::Reflect, Ally(0), nullptr, "Mirror Oath"});
        field.Write({Step::SpecialEffect, Ally(4), Ally(4), "Second Wind", 0, SpecialEffect("TriggerRate", 20)});
        // These four repeat the payloads with which Blessings announced the same buff, debuff and
        // wards.
        field.Write({Step::BuffRemoved, nullptr, Ally(1), "", 0, StatChange("DEF", 180)});
        field.Write({Step::DebuffRemoved, nullptr, Ally(2), "", 0, StatChange("AGI", -120)});
        field.Write({Step::WardRemoved, nullptr, Ally(1), "", 0, WardOf(true)});
        field.Write({Step::WardRemoved, nullptr, Foe(0), "", 0, WardOf(false)});
    }

    void Deaths()
    {
        Slay(Foe(2), Ally(0));
        field.Write({Step::UponDeath, Ally(0), nullptr, "Last Oath"});
        // Half of the maximum, so 450 of 900. At least 1 is needed, as a maximum of 1 would halve
        // to 0 and leave the fighter fallen.
        field.Restore({Step::Revive, Ally(1), Ally(0), "", std::max(1, Ally(0)->stats.at("HP") / 2)});

        Slay(Ally(0), Foe(0));
        field.Write({Step::SpecialEffect, Foe(0), Foe(0), "", 0, SpecialEffect("ReviveOnDeath", 100)});
        // Set directly because the special effect's entry already tells of the return, and Restore
        // would write another. The foe is needed on its feet for the finale.
        Foe(0)->hp = Foe(0)->stats.at("HP");

        // Written without Hurt, which would fell the foe and log its death. The blow shows the
        // full amount, the effect joins its chain, and the health is then set to 1 by hand.
        const int root = field.Write({Step::NormalAttack, Ally(1), Foe(1), "Normal Attack", Foe(1)->hp});
        field.Write({Step::SpecialEffect, Foe(1), Foe(1), "", 0, SpecialEffect("Survive", 1), root});
        Foe(1)->hp = 1;
        // Takes that last point through Hurt, so the death is logged, in a chain of its own
        // because a tick isn't an attack.
        field.Hurt({Step::AfflictionTick, nullptr, Foe(1), "", 1, AfflictionOf("Burn")});
    }

    void Finale()
    {
        field.Write({Step::AllOutBattle});
        const auto skill = SkillWith("skillPattern", "AoE");
        // The list is drawn up once, before the first blow, and leaves out those already fallen.
        // Each foe loses exactly what it has left, and the first hit's root joins the rest into
        // one chain.
        for (int root = 0; auto* foe : field.Standing(false))
            root = field.Hurt({Step::SkillAttack, Ally(0), foe, skill, foe->hp, Json::object(), root});
    }

    int Strike(Step step, const Fighter* actor, const std::vector<Fighter*>& targets, const std::string& skill,
               int root = 0)
    {
        // With root 0 the first target starts the chain and the others join it. Each wound is a
        // fifth of that target's present health, so repeated strikes shrink: 1000 loses 200, then
        // 160.
        for (auto* target : targets)
            root = field.Hurt({step, actor, target, skill, Scratch(target), Json::object(), root});
        return root;
    }

    void Slay(const Fighter* actor, Fighter* target)
    {
        field.Hurt({Step::NormalAttack, actor, target, "Normal Attack", target->hp});
    }

    /// A wound that never fells.
    static int Scratch(const Fighter* target) { return target->hp / 5; }
    // A small brigade's members take several parts.
    Fighter* Ally(std::size_t index) const { return allies.at(index % allies.size()); }
    // With five foes, index 7 means the third. The list mustn't be empty, or the remainder would
    // divide by zero; PlayShowcase checks both sides first.
    Fighter* Foe(std::size_t index) const { return foes.at(index % foes.size()); }

    std::string SkillWith(const char* key, const char* value) const
    {
        // The first match in the list is taken. A skill without the key yields null, which equals
        // no text, and is passed over.
        for (const auto& skill : skills)
            if (skill.value(key, Json()) == value)
                return skill.at("skill_name");
        throw std::logic_error(std::string("The showcase needs a skill that is ") + value);
    }

    Field& field;
    const std::vector<Json>& skills;
    // Drawn up once at the start, so the fallen keep their places and can still be revived or
    // named by index. Both lists are filled through `field`, which must therefore be declared
    // above them.
    const std::vector<Fighter*> allies = field.Standing(true);
    const std::vector<Fighter*> foes = field.Standing(false);
};
} // namespace

void PlayShowcase(Field& field, const std::vector<Json>& skills)
{
    // Checked before the first scene writes anything. The scenes name foes 0 to 4 as different
    // fighters, whereas a single ally can stand in for all the others.
    if (field.Standing(true).empty() || field.Standing(false).size() < 5)
        throw Refusal("The showcase needs one standing character and five enemies");
    Showcase(field, skills).Play();
}
} // namespace Sandbox
