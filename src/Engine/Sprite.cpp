#include "Engine/Sprite.h"

#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"
#include "Engine/Resources.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace Vessalin
{
namespace
{
QString FileOf(const std::string& name)
{
    for (const char* extension : {".png", ".jpg"})
        if (auto path = ToQt(Resources::AssetPath("art/" + name + extension)); QFile::exists(path))
            return path;
    return {};
}
} // namespace

struct Sprite::Source
{
    template <class Use>
    auto WithReader(Use use) const
    {
        QBuffer buffer;
        QImageReader reader;
        if (bytes)
        {
            buffer.setData(QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())));
            reader.setDevice(&buffer);
        }
        else if (const auto file = FileOf(name); !file.isEmpty())
            reader.setFileName(file);
        else
            Log::Defect("Sprite: no recipe makes the picture '{}'", name);
        return use(reader);
    }

    std::string name;
    std::string key;
    std::optional<std::string> bytes;
};

Sprite Sprite::Named(const std::string& name)
{
    Sprite sprite;
    if (!name.empty())
        sprite.source = std::make_shared<Source>(name, name, std::nullopt);
    return sprite;
}

bool Sprite::Exists(const std::string& name)
{
    return !FileOf(name).isEmpty();
}

Sprite Sprite::FromBytes(std::string name, std::string bytes)
{
    // A file's content can change under the same name.
    static unsigned serial = 0;
    Sprite sprite;
    sprite.source = std::make_shared<Source>(std::move(name), fmt::format("#{}", ++serial), std::move(bytes));
    return sprite;
}

std::string Sprite::Name() const
{
    return source ? source->name : std::string();
}

Vec2 Sprite::TextureSize() const
{
    const auto size = source ? source->WithReader([](QImageReader& reader) { return reader.size(); }) : QSize();
    return size.isValid() ? Vec2{static_cast<float>(size.width()), static_cast<float>(size.height())} : Vec2{};
}

Sprite Sprite::Cropped(Rect pixels) const
{
    Sprite part = *this;
    part.crop = pixels;
    return part;
}

QImage Sprite::Decode() const
{
    auto image = source ? source->WithReader([](QImageReader& reader) { return reader.read(); }) : QImage();
    if (!crop || image.isNull())
        return image;
    return image.copy(crop->x, image.height() - crop->y - crop->height, crop->width, crop->height);
}

std::string Sprite::CacheKey() const
{
    const auto part = crop.value_or(Rect{});
    return source ? fmt::format("{}|{},{},{},{}", source->key, part.x, part.y, part.width, part.height) : "";
}
} // namespace Vessalin
