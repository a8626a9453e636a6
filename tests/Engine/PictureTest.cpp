#include "Engine/Quick/PictureItem.h"
#include "Support/GameTest.h"

#include <QImage>
#include <QTemporaryDir>

namespace Vessalin
{
namespace
{
class PictureTest : public GameTest
{
protected:
    /// The screen as drawn, one canvas unit to `scale` pixels.
    QImage Shot()
    {
        const QTemporaryDir folder;
        const auto file = folder.filePath("shot.png").toStdString();
        driver->Shot(file);
        QImage image(QString::fromStdString(file));
        scale = image.width() / 1080.0;
        return image;
    }

    QRgb At(const QImage& image, double x, double y) const
    {
        return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
    }

    double scale = 1;
};

TEST_F(PictureTest, TwoTintsOfOnePictureEachKeepTheirOwn)
{
    Launch("TintScene");
    const auto image = Shot();

    const auto plain = At(image, 100, 100);
    EXPECT_GT(qRed(plain), 240);
    EXPECT_GT(qGreen(plain), 240);
    EXPECT_GT(qBlue(plain), 240);

    const auto tinted = At(image, 500, 100);
    EXPECT_GT(qRed(tinted), 240);
    EXPECT_LT(qGreen(tinted), 20);
    EXPECT_LT(qBlue(tinted), 20);
}

TEST_F(PictureTest, APictureInALayoutIsFittedOnceAtTheSizeThatTheLayoutGivesIt)
{
    Launch("EmptyScene");
    const int before = PictureItem::FittingsStarted();
    driver->LoadScene("LaidOutScene");
    driver->Settle();
    EXPECT_EQ(PictureItem::FittingsStarted() - before, 3);
}
} // namespace
} // namespace Vessalin
