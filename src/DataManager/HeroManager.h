#pragma once

#include "Engine/Record.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
struct HeroInfo
{
    /// Of the hero's character type.
    std::string id;
    std::string name;
    std::string slogan;
    std::string description;
    std::string skill;
    RECORD_FIELDS(id, name, slogan, description, skill)
};

/// The heroes from which a new player chooses one, for good.
class HeroManager : public SceneObject, public Single<HeroManager>
{
public:
    const std::vector<HeroInfo>& Heroes() const { return heroes; }
    /// A failure shows the banner and keeps the list.
    Task<> LoadHeroesAsync();
    Task<bool> ChooseHero(std::string heroId);

private:
    std::vector<HeroInfo> heroes;
};
} // namespace Vessalin
