#pragma once

#include <string>

/// Small values that survive a restart, in `preferences.ini` of the data folder. Nothing secret belongs here.
namespace Vessalin::Preferences
{
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);
/// Replaces the file atomically.
void Save();
} // namespace Vessalin::Preferences
