#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vessalin
{
/// The QML engine and the built-in QML files by name, each compiled once.
class TemplateLibrary
{
public:
    /// The templates are made for `window`.
    explicit TemplateLibrary(QQuickWindow& window);

    bool Has(const std::string& name) const { return files.contains(name); }
    std::vector<std::string> Names() const;
    /// Null, and a defect, when the file is missing or does not compile.
    QQmlComponent* Load(const std::string& name);
    /// Starts compiling the file on the engine's own thread; a `Load` meanwhile waits for it.
    void Prepare(const std::string& name);
    /// Waits for the built-in fonts, the first time, and lets the window hear of changes to them again.
    void WaitForFonts();

private:
    /// Adds the built-in fonts, which the QML files name, once a process, on a thread of its own, and meanwhile
    /// keeps `window` from hearing of them.
    static std::shared_future<void> AddFonts(QQuickWindow& window);
    QUrl UrlOf(const std::string& name) const;

    QQuickWindow& window;
    /// Read while the engine starts; a `Load` waits for them.
    std::shared_future<void> fonts = AddFonts(window);
    bool fontsIn = false;
    QQmlEngine engine;
    /// In the resources, by name.
    std::map<std::string, QString> files;
    std::map<std::string, std::unique_ptr<QQmlComponent>> compiled;
};
} // namespace Vessalin
