#pragma once

#include "DataManager/AudioIds.h"
#include "Engine/Math.h"
#include "Engine/Record.h"

// The records of assets/data/world.json. Pictures are given by the names of their recipes.

namespace Vessalin
{
struct CharacterTextLine
{
    std::string characterId;
    std::string text;
    RECORD_FIELDS(characterId, text)
};

/// A zone, which is one campaign of the backend.
struct BiomeSO
{
    std::string name;
    int ordernumber = 0;
    std::string campaignId;
    std::vector<CharacterTextLine> BeginLines;
    std::vector<CharacterTextLine> EndLines;
    RECORD_FIELDS(name, ordernumber, campaignId, BeginLines, EndLines)
};

/// What has a badge on a map.
struct Place
{
    std::string id;
    std::string name;
    Vec2 mapPosition;
    std::string icon;
    /// Shown once the place has been chosen.
    std::string sprite;

    void Fields(auto& map)
    {
        MAP_FIELDS(map, id, name, icon, sprite);
        map("x", mapPosition.x);
        map("y", mapPosition.y);
    }
};

struct AreaSO : Place
{
    struct Tint : Color
    {
        RECORD_FIELDS(r, g, b, a)
    };

    std::vector<BiomeSO> biomes;
    Tint ambientColor;
    /// Behind the area's maps and battles.
    std::string background;

    void Fields(auto& map)
    {
        Place::Fields(map);
        MAP_FIELDS(map, biomes, ambientColor, background);
    }
};

struct RegionSO : Place
{
    std::vector<AreaSO> areas;
    MusicId regionMusic{};

    void Fields(auto& map)
    {
        Place::Fields(map);
        MAP_FIELDS(map, areas, regionMusic);
    }
};
} // namespace Vessalin
