/*
 * Finds pictures and decodes them on demand. A Sprite is a shared, unchanging Source, either a
 * built-in name or a file's bytes, with an optional crop, so copies and crops share one Source.
 * Each question for the size and each decoding opens a new reader through WithReader, and nothing
 * decoded is kept here.
 */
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
    // With both files present, the .png wins.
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
        // Declared before the reader, which keeps a bare pointer to it and so must go first.
        QBuffer buffer;
        QImageReader reader;
        if (bytes)
        {
            // Copies nothing: the bytes stay in the Source, which outlives this call.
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

bool Sprite::CanDecode() const
{
    // Bytes count even if they turn out to hold no picture; only a built-in one is looked up.
    return source && (source->bytes || Exists(source->name));
}

bool Sprite::IsBuiltIn() const
{
    return source && !source->bytes && !crop;
}

std::string Sprite::Name() const
{
    return source ? source->name : std::string();
}

Vec2 Sprite::TextureSize() const
{
    const auto size = source ? source->WithReader([](QImageReader& reader) { return reader.size(); }) : QSize();
    // No source, or a format that does not tell its size ahead, gives a zero size.
    return size.isValid() ? Vec2{static_cast<float>(size.width()), static_cast<float>(size.height())} : Vec2{};
}

Sprite Sprite::Cropped(Rect pixels) const
{
    Sprite part = *this;
    // Replaces an earlier crop rather than cutting within it, since `pixels` is measured on the
    // whole picture.
    part.crop = pixels;
    return part;
}

QImage Sprite::Decode(Vec2 cover) const
{
    if (!source)
        return {};
    const auto partOf = [this, cover](QSize whole) {
        QRect part({}, whole);
        // The crop counts from the bottom, Qt from the top: in a picture 100 high, y 10 and height
        // 30 begin at row 60. The intersection drops what lies outside.
        if (crop)
            part = QRect(crop->x, whole.height() - crop->y - crop->height, crop->width, crop->height) & part;
        if (cover.x > 0 && cover.y > 0)
        {
            // The largest box of the cover's shape that fits, centred: a square cover on a part of
            // 200 x 100 leaves 100 x 100, from column 50.
            QRect shown({}, QSizeF(cover.x, cover.y).scaled(part.size(), Qt::KeepAspectRatio).toSize());
            shown.moveCenter(part.center());
            // A cover so thin that a side rounds to nothing leaves the part whole.
            part = shown.size().isEmpty() ? part : shown & part;
        }
        return part;
    };
    return source->WithReader([&partOf](QImageReader& reader) {
        if (const auto whole = reader.size(); whole.isValid())
        {
            // Set before reading, so that the decoder can skip the rest.
            if (const auto part = partOf(whole); part != QRect({}, whole))
                reader.setClipRect(part);
            return reader.read();
        }
        // A format that tells its size only once read.
        const auto image = reader.read();
        return image.isNull() ? image : image.copy(partOf(image.size()));
    });
}

std::string Sprite::CacheKey() const
{
    const auto part = crop.value_or(Rect{});
    // Holds the crop but not the cover given to Decode, so pictures decoded for different covers
    // share a key.
    return source ? fmt::format("{}|{},{},{},{}", source->key, part.x, part.y, part.width, part.height) : "";
}
} // namespace Vessalin
