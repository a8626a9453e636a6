#include "Engine/Quick/TemplateLibrary.h"

#include "Engine/Log.h"
#include "Engine/Quick/Carries.h"
#include "Engine/Quick/PictureItem.h"
#include "Engine/Quick/PointerArea.h"
#include "Engine/Quick/ShadowItem.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <mutex>

namespace Vessalin
{
namespace
{
constexpr auto ModulesFolder = ":/modules";

void RegisterTypes()
{
    qmlRegisterType<Carries>("Engine", 1, 0, "Carries");
    qmlRegisterType<PictureItem>("Engine", 1, 0, "Picture");
    qmlRegisterType<PointerArea>("Engine", 1, 0, "PointerArea");
    qmlRegisterType<ShadowItem>("Engine", 1, 0, "ShadowMesh");
}
} // namespace

// A window lays out all its texts again, on its next frame, once fonts have been added: of use only for those laid
// out before. Every text comes after ours, so the window hears only of later changes.
std::shared_future<void> TemplateLibrary::AddFonts(QQuickWindow& window)
{
    QObject::disconnect(qApp, &QGuiApplication::fontDatabaseChanged, &window, nullptr);
    static const auto added = std::async(std::launch::async, [] {
                                  for (QDirIterator fonts(":/fonts"); fonts.hasNext();)
                                      QFontDatabase::addApplicationFont(fonts.next());
                              }).share();
    return added;
}

TemplateLibrary::TemplateLibrary(QQuickWindow& window) : window(window)
{
    static std::once_flag once;
    std::call_once(once, RegisterTypes);

    engine.addImportPath(QString("qrc") + ModulesFolder);
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings)
            Log::Defect("{}", warning.toString().toStdString());
    });

    // Each QML file is a type of a module, and the module's index names it: a few lines to read rather than a tree
    // of files to walk before the first scene can start to compile.
    for (QDirIterator modules(ModulesFolder, QDir::Dirs | QDir::NoDotAndDotDot); modules.hasNext();)
    {
        const auto module = modules.next();
        QFile index(module + "/qmldir");
        if (!index.open(QIODevice::ReadOnly))
            continue;
        for (const auto& line : QString::fromUtf8(index.readAll()).split('\n'))
        {
            // "Type 1.0 ../../qml/Folder/Type.qml", perhaps after "singleton".
            const auto words = line.split(' ', Qt::SkipEmptyParts);
            if (words.size() < 3 || !words.last().endsWith(".qml"))
                continue;
            const auto& name = words.at(words.size() - 3);
            if (!files.emplace(name.toStdString(), QDir::cleanPath(module + '/' + words.last())).second)
                Log::Defect("Two QML files are called {}.qml", name.toStdString());
        }
    }
}

std::vector<std::string> TemplateLibrary::Names() const
{
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const auto& file : files)
        names.push_back(file.first);
    return names;
}

QQmlComponent* TemplateLibrary::Load(const std::string& name)
{
    WaitForFonts();
    if (!Has(name))
    {
        Log::Defect("There is no template '{}'", name);
        return nullptr;
    }
    auto& component = compiled[name];
    if (!component)
        component = std::make_unique<QQmlComponent>(&engine, UrlOf(name));
    else if (component->isLoading())
        component->loadUrl(UrlOf(name), QQmlComponent::PreferSynchronous);
    if (component->isReady())
        return component.get();
    Log::Defect("{}", component->errorString().toStdString());
    return nullptr;
}

QUrl TemplateLibrary::UrlOf(const std::string& name) const
{
    return QUrl("qrc" + files.at(name));
}

void TemplateLibrary::WaitForFonts()
{
    if (std::exchange(fontsIn, true))
        return;
    fonts.wait();
    QObject::connect(qApp, SIGNAL(fontDatabaseChanged()), &window, SLOT(handleFontDatabaseChanged()),
                     Qt::UniqueConnection);
}

void TemplateLibrary::Prepare(const std::string& name)
{
    if (Has(name) && !compiled.contains(name))
        compiled[name] = std::make_unique<QQmlComponent>(&engine, UrlOf(name), QQmlComponent::Asynchronous);
}
} // namespace Vessalin
