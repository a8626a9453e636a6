#pragma once

#include "Engine/Element.h"

#include <string>

/// A scene is the QML file of its name, such as HomeScene.qml.
namespace Vessalin::Scenes
{
/// Replaces the scene at the end of the frame; the last call wins. Does nothing for a removed caller, and
/// logs an error for an unknown name.
void Load(std::string name);
bool Exists(const std::string& name);
/// Compiles that scene in the background, so that it loads sooner when it is wanted, and fits the pictures and lays out
/// the characters that it showed when it last followed the first scene of a start.
void Prepare(const std::string& name);
/// Fits a picture to fill the screen in the background, such as the backdrop of the scene likely next. The next
/// scene to load takes it or drops it.
void PrepareBackdrop(const std::string& picture);
std::string CurrentName();
/// The root of the current scene: the parent for cards and popups that cover it.
Element Root();
/// Raised by every tap on a button of the kit.
Event<>& OnAnyButtonTapped();
} // namespace Vessalin::Scenes
