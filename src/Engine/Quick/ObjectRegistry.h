#pragma once

#include "Engine/SceneObject.h"

#include <QList>

#include <map>
#include <unordered_map>

class QQuickItem;

namespace Vessalin
{
class Carries;

/// The objects of one scene or one copy of a template. They are freed together, which is what makes references
/// between them safe.
struct ObjectGroup
{
    std::vector<std::unique_ptr<SceneObject>> objects;
    /// This group and those around it.
    std::vector<std::weak_ptr<void>> anchors;
};

/// Creates the scene objects, calls them back and removes them.
class ObjectRegistry
{
public:
    /// What the constructor of a scene object and its field initialisers work from.
    struct Construction
    {
        std::shared_ptr<Lifetime> lifetime;
        std::shared_ptr<ObjectGroup> group;
        Element element;
        const Carries* carries = nullptr;
    };

    static std::map<std::string, const ObjectType*>& Types();
    static const Construction& Constructing();
    static std::shared_ptr<SceneObject> MakeRemoved(ObjectType::Factory make);

    void CreateServices();
    /// Constructs the objects that the new template at `root` names, and runs their `OnCreated`.
    void Adopt(QQuickItem& root, const QList<Carries*>& named);
    /// Removes the objects on an element and below it.
    void RemoveUnder(QQuickItem& root);
    void RemoveServices();

    void RunFirstFrames();
    void RunFrame();
    bool WantsFrame() const;

private:
    static SceneObject& Construct(ObjectType::Factory make, Construction construction);
    static void Call(SceneObject& object, void (SceneObject::*callback)());
    static void UpdateActive(SceneObject& object);
    static bool IsRunning(const SceneObject& object);
    static void Remove(const std::vector<SceneObject*>& objects);

    void Start(const std::vector<SceneObject*>& objects);

    std::shared_ptr<ObjectGroup> services;
    std::unordered_map<const QQuickItem*, std::shared_ptr<ObjectGroup>> groups;
    std::vector<std::weak_ptr<SceneObject>> awaitingFirstFrame;
    std::vector<std::weak_ptr<SceneObject>> takingFrames;
};
} // namespace Vessalin
