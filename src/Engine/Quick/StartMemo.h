#pragma once

#include "Engine/Quick/PictureItem.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QQuickItem;

namespace Vessalin
{
/// What the last start showed, kept from one run to the next: the fonts of its first two screens and of the overlays,
/// the characters that the texts of those two screens showed, and the built-in pictures of the second screen. Each font
/// takes a while to load the first time that a text uses it, each character to lay out and draw the first time in a
/// font, and each picture to fit: the next start does that ahead, while its first screen compiles and while the backend
/// is asked. A memo that is missing, stale or damaged costs only the time that it would have saved.
class StartMemo
{
public:
    struct Storage
    {
        /// Empty when there is nothing yet.
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    /// Characters shown in one font.
    struct Glyphs
    {
        std::string font;
        QString characters;
    };

    StartMemo() = default;
    explicit StartMemo(Storage storage);

    /// Loads the fonts that the last start used, in this thread, which is where the texts will look for them.
    void LoadFonts() const;
    /// The first screen is made.
    void NoteFirst(const std::string& name, const QQuickItem& screen, const QQuickItem& overlays);
    /// The screen after the first is made: the memo is complete, and stored if it changed.
    void NoteSecond(const std::string& name, const QQuickItem& screen);
    /// What the scene of that name showed when it came second.
    std::vector<PictureItem::Fitting> PicturesOf(const std::string& scene) const;
    /// What the texts of the scene of that name showed when it came first or second.
    std::vector<Glyphs> GlyphsOf(const std::string& scene) const;
    /// Lays out and draws the characters, in this thread, as they would be drawn at that scale.
    static void Warm(const Glyphs& glyphs, double pixelsPerUnit);
    /// How often characters have been warmed in this process.
    static int Warmed();

private:
    std::string Text() const;

    Storage storage;
    std::string stored;
    std::set<std::string> fonts;
    std::map<std::string, std::vector<PictureItem::Fitting>> pictures;
    /// By scene, then by font.
    std::map<std::string, std::map<std::string, QString>> glyphs;
    bool complete = false;
};
} // namespace Vessalin
