#pragma once

#include "Engine/Math.h"

#include <memory>
#include <optional>
#include <string>

class QImage;

namespace Vessalin
{
/// A picture, or a part of one; cheap to copy, and decoded only when it is drawn. The default is no picture.
class Sprite
{
public:
    Sprite() = default;

    /// A built-in picture by the name of its recipe, such as "Icons/Home". Drawing a missing one is a defect.
    static Sprite Named(const std::string& name);
    static bool Exists(const std::string& name);
    /// A picture from a file's bytes. One that cannot be decoded draws nothing.
    static Sprite FromBytes(std::string name, std::string bytes);

    explicit operator bool() const { return source != nullptr; }
    /// Whether there is something to decode: a file's bytes, or the picture of a recipe.
    bool CanDecode() const;
    bool operator==(const Sprite& other) const { return Name() == other.Name() && crop == other.crop; }

    std::string Name() const;
    /// Whether `Named` gives it again: the whole of a built-in picture.
    bool IsBuiltIn() const;
    /// Of the whole picture, in pixels.
    Vec2 TextureSize() const;
    /// The part of the whole picture inside `pixels`, measured from its lower left corner.
    Sprite Cropped(Rect pixels) const;

    /// For the engine's drawing: the pixels, and a text that tells them from any others. With `cover`, only the
    /// middle part in the proportions of `cover`, which a picture that covers a box of that shape shows; decoding
    /// less is quicker.
    QImage Decode(Vec2 cover = {}) const;
    std::string CacheKey() const;

private:
    struct Source;

    std::shared_ptr<const Source> source;
    std::optional<Rect> crop;
};
} // namespace Vessalin
