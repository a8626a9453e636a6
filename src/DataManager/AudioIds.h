/*
 * Names the music tracks and sound effects; AudioManager builds each sound's path from the name,
 * so renaming an entry changes which sound is loaded.
 */
#pragma once

#include "Engine/Enum.h"

namespace Vessalin
{
NAMED_ENUM(MusicId, Home, Battle, Boss, ForgePact, MapCleared, Victory, RaidBossVictory, RaidBossDefeat, RaidBossIntro,
           WestLowlands, PvPEventIntro, Trailer, Coliseum, WestUnderworld, EastUnderworld, EastLowlands, EastMidlands,
           EastHighlands, WestHighlands, Netherworld);
NAMED_ENUM(SfxId, Button, Attack, Hit, Critical, Summon, Reward, Error);
} // namespace Vessalin
