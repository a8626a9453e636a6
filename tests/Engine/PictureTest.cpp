/*
 * Measures on a running game how pictures are drawn and how often they are fitted. One test reads
 * pixels from a screenshot; the other two compare readings of PictureItem::FittingsStarted, so
 * only the difference between two readings counts. The restart test also carries state from one
 * Launch to the next through start.json in the cache, so its steps depend on their order.
 */
#include "Engine/Json.h"
#include "Engine/Quick/PictureItem.h"
#include "Engine/Scenes.h"
#include "Platform/Files.h"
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
        // The canvas is 1080 units wide: a shot 540 pixels wide gives 0.5, and At(image, 500, 100)
        // then reads pixel (250, 50). At therefore needs a Shot before it.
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
    // Read after the launch, so that fittings started by launching stay out of the count.
    const int before = PictureItem::FittingsStarted();
    driver->LoadScene("LaidOutScene");
    driver->Settle();
    EXPECT_EQ(PictureItem::FittingsStarted() - before, 3);
}

TEST_F(PictureTest, ARestartFitsAheadWhatTheSceneAfterTheFirstShowedAndADamagedMemoCostsNothing)
{
    // Fittings started by preparing the scene, and by making it then.
    const auto restart = [&] {
        Launch("EmptyScene");
        const int before = PictureItem::FittingsStarted();
        Scenes::Prepare("LaidOutScene");
        const int ahead = PictureItem::FittingsStarted() - before;
        driver->LoadScene("LaidOutScene");
        driver->Settle();
        return std::pair{ahead, PictureItem::FittingsStarted() - before - ahead};
    };
    // The scene takes three fittings either way. Here all three start on loading; the memo left by
    // this run moves them into Prepare on the next.
    EXPECT_EQ(restart(), std::pair(0, 3));
    const auto memo = Files::CachePath("start.json");
    const auto fonts = Json::Parse(Files::Read(memo))["fonts"].Elements();
    EXPECT_TRUE(std::ranges::any_of(fonts, [](const Json& font) { return font.AsString().starts_with("Cinzel,"); }));
    EXPECT_EQ(restart(), std::pair(3, 0));

    // As an older build left it: without the characters that the screens showed, and good for the rest.
    const auto text = Files::Read(memo);
    const auto characters = text.find(R"(,"glyphs":)");
    ASSERT_NE(characters, std::string::npos);
    // Cuts off the glyphs and whatever follows them; the added brace closes the object, so the
    // memo still parses.
    Files::Write(memo, text.substr(0, characters) + "}");
    EXPECT_EQ(restart(), std::pair(3, 0));
    EXPECT_FALSE(Logged("of no use"));

    // The array is never closed, so this memo does not parse. The run falls back to fitting on
    // load, yet leaves a good memo behind, as the last restart shows.
    Files::Write(memo, R"({"fonts": ["Cinzel")");
    EXPECT_EQ(restart(), std::pair(0, 3));
    EXPECT_TRUE(Logged("of no use"));
    EXPECT_EQ(restart(), std::pair(3, 0));
}
} // namespace
} // namespace Vessalin
