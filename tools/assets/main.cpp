// Renders the pictures of one recipe file: render-art RECIPES FOLDER

#include "assets/Recipe.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <fmt/core.h>

namespace
{
void Save(const QImage& image, const QString& pathWithoutEnding)
{
    // Backdrops are large and opaque: as JPEG they load several times faster.
    const bool opaque = !image.hasAlphaChannel();
    const auto path = pathWithoutEnding + (opaque ? ".jpg" : ".png");
    if (!QFileInfo(path).dir().mkpath(".") || !image.save(path, nullptr, opaque ? 94 : -1))
        throw std::runtime_error("could not write " + path.toStdString());
    // A picture that was kept in the other format before would be found first.
    QFile::remove(pathWithoutEnding + (opaque ? ".png" : ".jpg"));
}
} // namespace

int main(int argc, char** argv)
{
    // Without its fonts, the minimal platform can add no font of ours.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication application(argc, argv);
    const auto arguments = QGuiApplication::arguments();
    QFile recipes(arguments.value(1));
    if (arguments.size() != 3 || !recipes.open(QIODevice::ReadOnly))
    {
        fmt::print(stderr, "usage: render-art RECIPES FOLDER\n");
        return EXIT_FAILURE;
    }

    int failures = 0;
    for (int number = 1; !recipes.atEnd(); ++number)
    {
        const auto line = QString::fromUtf8(recipes.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try
        {
            const Vessalin::Art::Recipe recipe(line);
            Save(Render(recipe), arguments[2] + "/" + recipe.name);
        }
        catch (const std::exception& error)
        {
            fmt::print(stderr, "{}:{}: error: {}\n", arguments[1].toStdString(), number, error.what());
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
