#include "Engine/Quick/TemplateLibrary.h"

#include "Engine/Log.h"
#include "Engine/Quick/Carries.h"
#include "Engine/Quick/PictureItem.h"
#include "Engine/Quick/PointerArea.h"
#include "Engine/Quick/ShadowItem.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

#include <mutex>

namespace Vessalin
{
namespace
{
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

    engine.addImportPath("qrc:/modules");
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings)
            Log::Defect("{}", warning.toString().toStdString());
    });

    for (QDirIterator found(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
    {
        const auto file = found.nextFileInfo();
        if (!files.emplace(file.baseName().toStdString(), QUrl("qrc" + file.filePath())).second)
            Log::Defect("Two QML files are called {}", file.fileName().toStdString());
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
        component = std::make_unique<QQmlComponent>(&engine, files.at(name));
    else if (component->isLoading())
        component->loadUrl(files.at(name), QQmlComponent::PreferSynchronous);
    if (component->isReady())
        return component.get();
    Log::Defect("{}", component->errorString().toStdString());
    return nullptr;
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
        compiled[name] = std::make_unique<QQmlComponent>(&engine, files.at(name), QQmlComponent::Asynchronous);
}
} // namespace Vessalin
