/*
 * Starts the game in a desktop window. The command line is turned into platform options before a
 * Qt application exists, so a bad argument is reported without needing a display. After that the
 * keyring is opened, the window is shown and the game runs on it until the event loop ends. A
 * usage error and a missing display end alike, with one line on stderr and a failure status.
 */
#include "DataManager/SecureStorage.h"
#include "Game.h"
#include "Platform/CredentialStore.h"
#include "Platform/Device.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <fmt/core.h>

#include <cstdlib>

namespace
{
using namespace Vessalin;

[[noreturn]] void Refuse(std::string_view reason)
{
    fmt::print(stderr, "vessalin: {}\n", reason);
    // Skips destructors and exit handlers, so this may be called from inside Qt's message handler
    // while the application is still being constructed.
    std::_Exit(EXIT_FAILURE);
}

PlatformOptions ReadOptions(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.addOptions({
        {"backend", "The backend's address, such as https://host/api.", "url"},
        {"data", "The folder for the cache and the preferences.", "folder",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
    });
    // The arguments are passed by hand because no application object holds them yet. An unknown
    // option makes parse() return false.
    if (!parser.parse(QStringList(argv, argv + argc)) || !parser.isSet("backend"))
        Refuse("usage: vessalin --backend URL [--data FOLDER]");
    try
    {
        return {.backendUrl = Platform::CheckBackendUrl(parser.value("backend").toStdString()),
                .dataFolder = Platform::CheckDataFolder(parser.value("data").toStdString())};
    }
    catch (const std::exception& error)
    {
        Refuse(error.what());
    }
}

/// Without a display Qt would print a page of advice and abort.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        Refuse("no display to open a window on; scripts/drive runs the game without one");
}

void ShowAsPhone(QQuickWindow& window)
{
    // Rounding down to a multiple of 16 keeps the 9:16 width whole: 1080 available pixels give
    // 972, then 960, and a width of 540.
    const int height = std::min(1280, window.screen()->availableSize().height() * 9 / 10) / 16 * 16;
    window.setTitle("Vessalin");
    window.setMinimumSize({270, 480});
    window.resize(height * 9 / 16, height);
    window.show();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("vessalin");
    QCoreApplication::setApplicationVersion(QString::fromStdString(Device::AppVersion()));
    auto platform = ReadOptions(argc, argv);

    qInstallMessageHandler(ReportMissingDisplay);
    const QGuiApplication application(argc, argv);
    // Restores Qt's own handler, since a later fatal message need not be about the display.
    qInstallMessageHandler(nullptr);

    // Must come before platform is moved into the game below.
    platform.credentials = CredentialStore::OpenKeyring(platform.dataFolder + "|" + platform.backendUrl,
                                                        {SecureStorage::AccessKey, SecureStorage::RefreshKey});
    QQuickWindow window;
    ShowAsPhone(window);
    // Declared after the window, so the game is destroyed while its window still exists.
    const Game game(window, {.platform = std::move(platform), .seed = std::random_device()()});
    return QGuiApplication::exec();
}
