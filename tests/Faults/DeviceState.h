#pragma once

#include <map>
#include <string>
#include <vector>

namespace Vessalin
{
/// What only the device holds and the player keeps: the locks and campaign flags, the dates of the collection,
/// the first visits, the settings, the hero and the campaign under way, each by a name such as
/// "the lock of character c1", as the current run holds them.
using DeviceState = std::map<std::string, std::string>;

DeviceState ReadDeviceState();
/// The value of that name, or "nothing".
std::string ValueIn(const DeviceState& state, const std::string& name);
/// The names whose values differ.
std::vector<std::string> Changes(const DeviceState& was, const DeviceState& is);
} // namespace Vessalin
