#pragma once

#include <QQmlParserStatus>
#include <QQuickItem>

namespace Vessalin
{
/// The QML type that names a scene object for the element around it: `Carries { type: "LoginPanel" }`.
class Carries : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER type)

public:
    using QObject::QObject;

    /// Those made since the last call, in the order of their declaration.
    static QList<Carries*> TakeNew();

    QQuickItem* Carrier() const { return carrier; }
    QObject* Lookup(const char* id) const;

    void classBegin() override;
    void componentComplete() override {}

    QString type;

private:
    QQuickItem* carrier = nullptr;
};
} // namespace Vessalin
