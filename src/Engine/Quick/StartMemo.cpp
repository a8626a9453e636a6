#include "Engine/Quick/StartMemo.h"

#include "Engine/Json.h"
#include "Engine/Log.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

namespace Vessalin
{
namespace
{
/// Every text has a font, shown or not: each is laid out when it is made.
void AddFonts(const QQuickItem& root, std::set<std::string>& fonts)
{
    if (const auto font = root.property("font"); font.metaType() == QMetaType::fromType<QFont>())
        fonts.insert(font.value<QFont>().toString().toStdString());
    for (const auto* child : root.childItems())
        AddFonts(*child, fonts);
}

PictureItem::Fitting FittingOf(const Json& json)
{
    return {json["name"].AsString(),
            {json["width"].AsDouble(), json["height"].AsDouble()},
            static_cast<PictureItem::FillMode>(json["fill"].AsInt()),
            json["radius"].AsDouble()};
}
} // namespace

StartMemo::StartMemo(Storage storage) : storage(std::move(storage))
{
    if (!this->storage.read)
        return;
    try
    {
        stored = this->storage.read();
        if (stored.empty())
            return;
        const auto memo = Json::Parse(stored);
        for (const auto& font : memo["fonts"].Elements())
            fonts.insert(font.AsString());
        for (const auto& [scene, shown] : memo["pictures"].Members())
            for (const auto& picture : shown.Elements())
                pictures[scene].push_back(FittingOf(picture));
    }
    catch (const std::exception& error)
    {
        Log::Warning("The memo of the last start is of no use: {}", error.what());
        fonts.clear();
        pictures.clear();
    }
}

void StartMemo::LoadFonts() const
{
    for (const auto& text : fonts)
        if (QFont font; font.fromString(QString::fromStdString(text)))
            QFontMetricsF(font).height();
}

void StartMemo::NoteFirst(const QQuickItem& screen, const QQuickItem& overlays)
{
    fonts.clear();
    AddFonts(screen, fonts);
    AddFonts(overlays, fonts);
}

void StartMemo::NoteSecond(const std::string& name, const QQuickItem& screen)
{
    if (std::exchange(complete, true))
        return;
    AddFonts(screen, fonts);
    pictures[name] = PictureItem::FittingsUnder(screen);
    if (auto text = Text(); storage.write && text != stored)
    {
        try
        {
            storage.write(text);
            stored = std::move(text);
        }
        catch (const std::exception& error)
        {
            Log::Warning("The memo of this start could not be kept: {}", error.what());
        }
    }
}

std::vector<PictureItem::Fitting> StartMemo::PicturesOf(const std::string& scene) const
{
    const auto found = pictures.find(scene);
    return found == pictures.end() ? std::vector<PictureItem::Fitting>{} : found->second;
}

std::string StartMemo::Text() const
{
    JsonWriter json;
    json.Open('{');
    json.Key("fonts");
    json.Open('[');
    for (const auto& font : fonts)
        json.String(font);
    json.Close(']');
    json.Key("pictures");
    json.Open('{');
    for (const auto& [scene, shown] : pictures)
    {
        json.Key(scene);
        json.Open('[');
        for (const auto& [picture, size, fillMode, radius] : shown)
        {
            json.Open('{');
            json.Key("name");
            json.String(picture);
            json.Key("width");
            json.Number(size.width());
            json.Key("height");
            json.Number(size.height());
            json.Key("fill");
            json.Number(static_cast<double>(fillMode));
            json.Key("radius");
            json.Number(radius);
            json.Close('}');
        }
        json.Close(']');
    }
    json.Close('}');
    json.Close('}');
    return json.Take();
}
} // namespace Vessalin
