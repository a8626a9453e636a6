/*
 * Carries what is exchanged around a tournament: the opponents on offer, the request and reply
 * that start a battle, its rewards, the player's standing, and past battles. An opponent supplies
 * the enemy brigade's id for the start request. The reply to that gives a battle id, and the
 * reward record names its battle by the same field.
 */
#pragma once

#include "DataManager/Models/Brigade.h"

namespace Vessalin
{
struct TournamentOpponentProfile
{
    std::string username;
    int level = 0;
    std::string picture;
    RECORD_FIELDS(username, level, picture)
};

struct TournamentOpponent
{
    std::string id;
    std::string user_id;
    std::string enemy_user_id;
    std::string enemy_brigade_id;
    // Held whole and not just by id, so its slots can be read directly; its formation can still be
    // null.
    Brigade brigade;
    TournamentOpponentProfile profile;
    RECORD_FIELDS(id, user_id, enemy_user_id, enemy_brigade_id, brigade, profile)
};

struct TournamentOpponentsResponse
{
    int current_streak = 0;
    std::vector<TournamentOpponent> opponents;
    RECORD_FIELDS(current_streak, opponents)
};

struct TournamentState
{
    std::string id;
    std::string user_id;
    int current_streak = 0;
    std::optional<DateTime> streak_started_at;
    int daily_wins = 0;
    // Kept as text, unlike the times around it, so it cannot be compared with a `DateTime`
    // directly.
    std::string ranking_date;
    std::optional<DateTime> last_win_at;
    RECORD_FIELDS(id, user_id, current_streak, streak_started_at, daily_wins, ranking_date, last_win_at)
};

struct TournamentStartRequest
{
    std::string player_brigade_id;
    std::string enemy_brigade_id;
    bool all_out_battle = false;
    RECORD_FIELDS(player_brigade_id, enemy_brigade_id, all_out_battle)
};

struct TournamentStartResponse
{
    std::string battle_id;
    int current_streak = 0;
    RECORD_FIELDS(battle_id, current_streak)
};

struct TournamentRewardItem
{
    /// Empty when the reward is a character.
    std::string item_id;
    // Names the character when `item_id` is empty.
    std::string character_id;
    int amount = 0;
    RECORD_FIELDS(item_id, character_id, amount)
};

struct TournamentRewardResponse
{
    std::string id;
    std::string user_id;
    std::string battle_id;
    // A plain flag: when the key is missing it stays false and looks like a loss.
    bool player_is_winner = false;
    std::vector<TournamentRewardItem> rewards;
    RECORD_FIELDS(id, user_id, battle_id, player_is_winner, rewards)
};

/// A battle as the other player saw it: `player_id` is theirs, and so is `player_is_winner`.
struct TournamentHistoryEntry
{
    std::string id;
    std::string player_id;
    std::string player_brigade_id;
    std::string enemy_brigade_id;
    // True means that the other player won. Unset says nothing about the outcome, so compare with
    // false to find their losses; a plain `!` would also match battles without a result.
    std::optional<bool> player_is_winner;
    bool is_finished = false;
    DateTime created_at;
    std::string username;
    std::string picture;
    RECORD_FIELDS(id, player_id, player_brigade_id, enemy_brigade_id, player_is_winner, is_finished, created_at,
                  username, picture)
};
} // namespace Vessalin
