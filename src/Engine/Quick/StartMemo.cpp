/*
 * Keeps one JSON text between runs that says which fonts, characters and pictures the opening
 * screens used. The constructor parses it into the maps that LoadFonts, PicturesOf and GlyphsOf
 * serve from; NoteFirst and NoteSecond then put this run's findings into the same maps, and
 * NoteSecond writes the text back when it has changed. So what the last run left for a scene must
 * be used before that scene is noted. NoteFirst has to come before NoteSecond, which adds to the
 * fonts gathered there.
 */
#include "Engine/Quick/StartMemo.h"

#include "Engine/Json.h"
#include "Engine/Log.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTextLayout>

#include <set>

namespace Vessalin
{
namespace
{
/// The characters shown in each font.
using CharacterSets = std::map<std::string, std::set<char32_t>>;

/// Every text has a font, shown or not: each is laid out when it is made. Its characters go to `shown` only while
/// it shows, since a hidden text is drawn only once it shows, as may never happen.
void AddTexts(const QQuickItem& root, std::set<std::string>& fonts, CharacterSets* shown)
{
    if (const auto font = root.property("font"); font.metaType() == QMetaType::fromType<QFont>())
    {
        // The font's text form serves as its key, since LoadFonts and Warm rebuild the font from
        // it.
        const auto name = font.value<QFont>().toString().toStdString();
        fonts.insert(name);
        // The empty variant fails the type test below, so `shown` is not touched when it is null.
        // An item under a hidden parent counts as hidden too.
        const auto text = shown && root.isVisible() ? root.property("text") : QVariant();
        if (text.metaType() == QMetaType::fromType<QString>())
        {
            auto& characters = (*shown)[name];
            // Taken as UCS-4, a character outside the basic plane stays one entry instead of two
            // surrogates that mean nothing apart.
            for (const auto character : text.toString().toUcs4())
                if (!QChar::isSpace(character))
                    characters.insert(character);
        }
    }
    for (const auto* child : root.childItems())
        AddTexts(*child, fonts, shown);
}

// The set is sorted, so "hello" gives "ehlo" whatever the order of the texts: equal screens give
// equal memos, and NoteSecond can skip the write.
std::map<std::string, QString> Joined(const CharacterSets& shown)
{
    std::map<std::string, QString> glyphs;
    for (const auto& [font, characters] : shown)
        if (!characters.empty())
        {
            const std::u32string text(characters.begin(), characters.end());
            glyphs[font] = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
        }
    return glyphs;
}

int warmed = 0;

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
        // A memo of a build that kept no characters is good for the rest.
        if (const auto kept = memo["glyphs"]; !kept.IsNull())
            for (const auto& [scene, shown] : kept.Members())
                for (const auto& [font, characters] : shown.Members())
                    glyphs[scene][font] = QString::fromStdString(characters.AsString());
    }
    catch (const std::exception& error)
    {
        Log::Warning("The memo of the last start is of no use: {}", error.what());
        // The parse may have failed halfway, with some entries already in; all go, so that a memo
        // counts whole or not at all.
        fonts.clear();
        pictures.clear();
        glyphs.clear();
    }
}

void StartMemo::LoadFonts() const
{
    // The height is thrown away: asking for it makes Qt load the font. A text that does not parse
    // as a font is skipped.
    for (const auto& text : fonts)
        if (QFont font; font.fromString(QString::fromStdString(text)))
            QFontMetricsF(font).height();
}

void StartMemo::NoteFirst(const std::string& name, const QQuickItem& screen, const QQuickItem& overlays)
{
    // Starting empty lets fonts that are no longer used drop out of the memo.
    fonts.clear();
    CharacterSets shown;
    AddTexts(screen, fonts, &shown);
    AddTexts(overlays, fonts, nullptr);
    glyphs[name] = Joined(shown);
}

void StartMemo::NoteSecond(const std::string& name, const QQuickItem& screen)
{
    // Only the first call counts, even if its write fails.
    if (std::exchange(complete, true))
        return;
    CharacterSets shown;
    AddTexts(screen, fonts, &shown);
    // Replaces this scene's entry alone; those of other scenes, kept from earlier runs, stay in
    // the memo.
    glyphs[name] = Joined(shown);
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

std::vector<StartMemo::Glyphs> StartMemo::GlyphsOf(const std::string& scene) const
{
    std::vector<Glyphs> shown;
    if (const auto found = glyphs.find(scene); found != glyphs.end())
        for (const auto& [font, characters] : found->second)
            shown.push_back({font, characters});
    return shown;
}

void StartMemo::Warm(const Glyphs& glyphs, double pixelsPerUnit)
{
    QFont font;
    if (!font.fromString(QString::fromStdString(glyphs.font)))
        return;
    ++warmed;
    // Each character's shape is worked out the first time that a text is laid out in the font, and its bounds and
    // pixels the first time that a text is drawn: all of it is then kept with the font, whatever the size of what it
    // was drawn on.
    QTextLayout layout(glyphs.characters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    // Glyph pixels are kept per drawn size: a font of 16 pixels at a scale of 1.5 is drawn at 24,
    // and pixels made at 16 would not serve.
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    // Characters that the font lacks come from fallback fonts, in runs of their own, so each run
    // is asked for its font.
    for (const auto& run : layout.glyphRuns())
    {
        for (const auto glyph : run.glyphIndexes())
            run.rawFont().boundingRect(glyph);
        painter.drawGlyphRun({}, run);
    }
}

int StartMemo::Warmed()
{
    return warmed;
}

// The constructor and FittingOf read these keys back, so a change here needs one there.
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
            // Stored as its number, so renumbering the enumeration changes what a kept memo means.
            json.Number(static_cast<double>(fillMode));
            json.Key("radius");
            json.Number(radius);
            json.Close('}');
        }
        json.Close(']');
    }
    json.Close('}');
    json.Key("glyphs");
    json.Open('{');
    for (const auto& [scene, shown] : glyphs)
    {
        json.Key(scene);
        json.Open('{');
        for (const auto& [font, characters] : shown)
        {
            json.Key(font);
            json.String(characters.toStdString());
        }
        json.Close('}');
    }
    json.Close('}');
    json.Close('}');
    return json.Take();
}
} // namespace Vessalin
