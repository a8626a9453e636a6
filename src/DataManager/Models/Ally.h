#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// An invite that was sent or received. Both players are named by their account ids.
struct AllyInviteResponse
{
    std::string id;
    std::string sender_id;
    std::string receiver_id;
    std::string status;
    DateTime created_at;
    DateTime expires_at;
    RECORD_FIELDS(id, sender_id, receiver_id, status, created_at, expires_at)
};

struct AllyInviteRequest
{
    std::string receiver_id;
    RECORD_FIELDS(receiver_id)
};

struct AllyRespondRequest
{
    std::string invite_id;
    bool accept = false;
    RECORD_FIELDS(invite_id, accept)
};
} // namespace Vessalin
