// Renders the portraits and the item icons of the sample content into its folder.

#include "assets/Recipe.h"
#include "sandbox/content/Table.h"

#include <QDir>
#include <QGuiApplication>
#include <fmt/core.h>

#include <array>
#include <span>

namespace
{
using namespace Sandbox::Content;

/// A lit glyph has one hue, so a palette of its colours by brightness keeps its look at a fraction of the size.
QImage Paletted(const QImage& picture)
{
    constexpr int shades = 256;
    constexpr int sampleStep = 7;
    // Each byte is a pixel's brightness and later serves unchanged as its index into the palette.
    auto indexed = picture.convertToFormat(QImage::Format_Grayscale8);
    // The picture must come in a format of 32 bits a pixel. One index fits both spans only while
    // the grey rows have no padding, which QImage adds to widths that are not a multiple of four.
    const std::span pixels(reinterpret_cast<const QRgb*>(picture.constBits()), picture.sizeInBytes() / sizeof(QRgb));
    const std::span brightness(indexed.constBits(), indexed.sizeInBytes());

    struct Sum
    {
        int red, green, blue, count;
    };
    std::array<Sum, shades> sums{};
    for (std::size_t at = 0; at < pixels.size(); at += sampleStep)
    {
        auto& sum = sums[brightness[at]];
        sum = {sum.red + qRed(pixels[at]), sum.green + qGreen(pixels[at]), sum.blue + qBlue(pixels[at]), sum.count + 1};
    }

    QList<QRgb> palette;
    // Averages the sampled colours of each brightness. A brightness that no sample hit may still
    // occur in the picture, so it repeats the entry before it, or takes black when there is none
    // yet.
    for (const auto& [red, green, blue, count] : sums)
        palette << (count > 0 ? qRgb(red / count, green / count, blue / count)
                              : palette.value(palette.size() - 1, qRgb(0, 0, 0)));
    indexed.reinterpretAsFormat(QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    return indexed;
}

void Draw(const std::string& kind, const Line& line, const std::string& file)
{
    const auto recipe = fmt::format("picture {} {} tint={}", kind, line.at("glyph"), line.at("tint"));
    const auto picture = Render(Vessalin::Art::Recipe(QString::fromStdString(recipe)));
    const QFileInfo path(QString::fromStdString(Folder() + "/" + file));
    // The folder is made first, as `save` creates none.
    if (!path.dir().mkpath(".") || !Paletted(picture).save(path.filePath()))
        throw std::runtime_error("could not write " + file);
}
} // namespace

int main(int argc, char** argv)
{
    // Set before the application object exists, since Qt picks its platform while constructing it.
    // The "minimal" one needs no display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication application(argc, argv);
    try
    {
        for (const auto& line : ReadTable("items"))
            Draw("emblem", line, "items/" + NameOf(line) + ".png");
        // The slug must match the "character_sprite" that `ReadCharacter` writes; item icons go by
        // the plain name instead.
        for (const auto& line : ReadTable("characters"))
            Draw("portrait", line, "characters/" + Slug(NameOf(line)) + ".png");
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "render-content: error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
