#pragma once

#include "API/Endpoint.h"
#include "Engine/Task.h"

#include <string>
#include <string_view>

/// What the static data and the media have in common: a versioned archive unpacked into a folder.
namespace Vessalin::BundleFolder
{
/// Asks the backend for its version now. A failure is thrown where the answer is taken, so the step that takes
/// it tells the player, in its turn.
Task<std::optional<std::string>> AskVersion(Endpoint endpoint);
bool HoldsAny(const std::string& folder, std::string_view pattern);
/// Unpacks beside `folder` and hands the result to `check`, which throws to refuse it. Only then does it take
/// the folder's place, so a failure leaves the old content as it was.
void Replace(const std::string& folder, std::string_view zipData, const std::function<void(const std::string&)>& check);
} // namespace Vessalin::BundleFolder
