#include "Engine/Sprite.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace Vessalin
{
namespace
{
/// Three upright bands, red, green and blue, 20 pixels wide and 40 high each.
Sprite Bands(const char* format)
{
    QImage image(60, 40, QImage::Format_RGB32);
    for (int band = 0; band < 3; ++band)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 20; ++x)
                image.setPixel(band * 20 + x, y, std::array{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}[band]);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return Sprite::FromBytes("bands", bytes.toStdString());
}

int GreenOf(const QImage& image, int x)
{
    return qGreen(image.pixel(x, image.height() / 2));
}

TEST(Sprite, ACoveringDecodeKeepsTheMiddleInTheBoxsProportions)
{
    struct Case
    {
        const char* format;
        Vec2 cover;
        QSize size;
    };
    for (const auto& [format, cover, size] : {Case{"PNG", {}, {60, 40}}, Case{"PNG", {1, 2}, {20, 40}},
                                              Case{"JPG", {1, 2}, {20, 40}}, Case{"JPG", {6, 1}, {60, 10}}})
    {
        SCOPED_TRACE(format);
        const auto image = Bands(format).Decode(cover);
        ASSERT_EQ(image.size(), size);
        if (size.width() == 20)
            EXPECT_GT(GreenOf(image, 10), 200); // only the green band
    }

    // A part of a sheet is covered within that part: the right half, blue and half the green, keeps its middle.
    const auto part = Bands("PNG").Cropped({30, 0, 30, 40}).Decode({1, 4});
    ASSERT_EQ(part.size(), QSize(10, 40));
    EXPECT_LT(GreenOf(part, 0), 50);
    EXPECT_GT(qBlue(part.pixel(5, 20)), 200);
}

TEST(Sprite, OnlyAFilesBytesOrTheRecipeOfABuiltInPictureCanBeDecoded)
{
    struct Case
    {
        const char* what;
        Sprite sprite;
        bool decodes;
    };
    for (const auto& [what, sprite, decodes] :
         {Case{"none", Sprite(), false}, Case{"bytes", Bands("PNG"), true},
          Case{"recipe", Sprite::Named("Icons/Home"), true}, Case{"no recipe", Sprite::Named("Icons/Nowhere"), false}})
        EXPECT_EQ(sprite.CanDecode(), decodes) << what;
}
} // namespace
} // namespace Vessalin
