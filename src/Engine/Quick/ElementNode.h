#pragma once

#include "Engine/Element.h"

#include <QPointer>
#include <QQuickItem>

#include <map>
#include <optional>

namespace Vessalin
{
class OffsetTransform;

/// The one place where Qt's coordinates, from the top left with y down, become the game's and back.
Vec2 ToCentred(const QQuickItem& space, QPointF point);
QPointF FromCentred(const QQuickItem& space, Vec2 point);

/// What the engine keeps about one QML object; all handles to the object share it.
class ElementNode : public QObject, public std::enable_shared_from_this<ElementNode>
{
    Q_OBJECT

public:
    explicit ElementNode(QObject* object) : object(object) {}

    /// An empty handle for null.
    static Element HandleOf(QObject* object);
    /// Null for an object that has never had a handle.
    static ElementNode* Existing(const QObject* object);
    static bool IsDestroyed(const QObject* object);

    /// Null once destroyed.
    QObject* Object() const { return destroyed ? nullptr : object.data(); }
    QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Object()); }
    void MarkDestroyed() { destroyed = true; }

    Vec2 Position() const;
    void Place(Vec2 position);
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Event<>& Signal(const char* name);

    /// The scene objects that the element carries; for a `Carries`, the one that it names.
    std::vector<SceneObject*> objects;

private Q_SLOTS:
    void Relay();

private:
    void ApplyPlace();

    QPointer<QObject> object;
    bool destroyed = false;
    std::optional<Vec2> place;
    OffsetTransform* offsetTransform = nullptr;
    std::map<int, Event<>> events;
};
} // namespace Vessalin
