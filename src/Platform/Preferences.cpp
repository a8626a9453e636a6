#include "Platform/Preferences.h"

#include "Engine/Instance.h"
#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"
#include "Platform/Files.h"

#include <QSettings>

namespace Vessalin::Preferences
{
namespace
{
struct Store : PerRun<Store>
{
    QSettings settings{ToQt(Files::DataPath("preferences.ini")), QSettings::IniFormat};
};

QSettings& Settings()
{
    return Store::Instance()->settings;
}

/// A value set again unchanged leaves the file as it is: writing it costs a lock and a whole new file. The file
/// gives back every value as text.
void Set(const std::string& key, const QVariant& value)
{
    const auto name = ToQt(key);
    if (!Settings().contains(name) || Settings().value(name).toString() != value.toString())
        Settings().setValue(name, value);
}
} // namespace

int GetInt(const std::string& key, int fallback)
{
    return Settings().value(ToQt(key), fallback).toInt();
}

std::string GetString(const std::string& key)
{
    return Settings().value(ToQt(key)).toString().toStdString();
}

void SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value)
{
    Set(key, ToQt(value));
}

void Delete(const std::string& key)
{
    // Like a value set again unchanged, a key that is not there leaves the file as it is.
    if (const auto name = ToQt(key); Settings().contains(name))
        Settings().remove(name);
}

void Save()
{
    Settings().sync();
    if (Settings().status() == QSettings::AccessError)
        Log::Error("Preferences: could not write {}", Settings().fileName().toStdString());
}
} // namespace Vessalin::Preferences
