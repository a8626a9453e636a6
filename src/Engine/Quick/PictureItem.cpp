#include "Engine/Quick/PictureItem.h"

#include "Engine/Log.h"
#include "Engine/Quick/Stage.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSGImageNode>
#include <QThreadPool>

#include <algorithm>
#include <cassert>
#include <functional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Vessalin
{
namespace
{
constexpr qsizetype CacheBytes = qsizetype{24} * 1024 * 1024;

QImage Tinted(QImage image, const QColor& tint)
{
    if (tint == Qt::white)
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto factor = qPremultiply(tint.rgba());
    const auto scale = [](int channel, int by) { return (channel * by + 255) >> 8; };
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (auto* pixel = pixels; pixel != pixels + image.sizeInBytes() / sizeof(QRgb); ++pixel)
        *pixel = qRgba(scale(qRed(*pixel), qRed(factor)), scale(qGreen(*pixel), qGreen(factor)),
                       scale(qBlue(*pixel), qBlue(factor)), scale(qAlpha(*pixel), qAlpha(factor)));
    return image;
}

/// Few threads, and lasting ones. Pictures are large and short-lived: they go to the system and back whole, rather
/// than leave gaps in the threads' heaps.
QThreadPool& Fitters()
{
    static QThreadPool pool;
    static const bool configured = [] {
#ifdef __GLIBC__
        constexpr int largeBytes = 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, largeBytes);
#endif
        constexpr int threads = 4;
        pool.setMaxThreadCount(threads);
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

/// Pictures being fitted, or fitted and not yet cached, by their keys in the cache: those ahead of the scene that
/// shows them, and those that the pictures of a screen share.
std::map<QByteArray, std::shared_future<QImage>>& Fittings()
{
    static std::map<QByteArray, std::shared_future<QImage>> fittings;
    return fittings;
}

QCache<QByteArray, QImage>& Cache()
{
    static QCache<QByteArray, QImage> cache(CacheBytes);
    return cache;
}

/// A run's pictures are no use to the next one, and work left over would outlast the application.
void EndFittingWithTheRun()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    Stage::Current().AtShutdown([] {
        Fittings().clear();
        Cache().clear();
        Fitters().clear();
        Fitters().waitForDone();
        registered = false;
    });
}

/// The pictures waiting for the layouts of the screen being made, while one is.
std::optional<std::vector<QPointer<PictureItem>>>& LayoutWaiters()
{
    static std::optional<std::vector<QPointer<PictureItem>>> waiting;
    return waiting;
}

QByteArray KeyOf(const Sprite& sprite, QSize pixels, PictureItem::FillMode fillMode, double radius)
{
    return QByteArray::fromStdString(
        fmt::format("{}|{}x{}|{}|{}", sprite.CacheKey(), pixels.width(), pixels.height(), int{fillMode}, radius));
}

/// Clears what lies outside the rounded corners; only the corners are touched.
QImage Rounded(QImage image, double radius)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    radius = std::min({radius, image.width() / 2.0, image.height() / 2.0});
    // The top left corner, outside its quarter circle; the others are its mirror images.
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(radius, 0);
    corner.arcTo(QRectF(0, 0, 2 * radius, 2 * radius), 90, 90);
    corner.closeSubpath();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (const auto& [x, y] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
    {
        painter.save();
        painter.translate(x > 0 ? 0 : image.width(), y > 0 ? 0 : image.height());
        painter.scale(x, y);
        painter.fillPath(corner, Qt::black);
        painter.restore();
    }
    painter.end();
    return image;
}

/// Scaling once, to the pixels on screen, looks better than the renderers' filtering and makes drawing a copy.
QImage FitSprite(const Sprite& sprite, QSize pixels, double pixelsPerUnit, PictureItem::FillMode fillMode,
                 double radius)
{
    const bool covers = fillMode == PictureItem::Cover;
    auto image =
        sprite.Decode(covers ? Vec2{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())} : Vec2{});
    if (image.isNull())
        return image;
    // Rounded corners are see-through.
    image.convertTo(image.hasAlphaChannel() || radius > 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image = image.scaled(pixels, fillMode == PictureItem::Fit ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    if (radius > 0)
        image = Rounded(std::move(image), radius * pixelsPerUnit);
    return image;
}

int fittingsStarted = 0;

/// Fittings for what a screen shows go first.
constexpr int AheadPriority = -1;

std::future<QImage> StartFitting(const Sprite& sprite, QSize pixels, double pixelsPerUnit,
                                 PictureItem::FillMode fillMode, double radius, int priority = 0)
{
    ++fittingsStarted;
    EndFittingWithTheRun();
    auto promise = std::make_shared<std::promise<QImage>>();
    auto image = promise->get_future();
    auto fit = [promise, sprite, pixels, pixelsPerUnit, fillMode, radius] {
        promise->set_value(FitSprite(sprite, pixels, pixelsPerUnit, fillMode, radius));
    };
    Fitters().start(std::move(fit), priority);
    return image;
}

void StartAhead(const PictureItem::Fitting& fitting, double pixelsPerUnit, int priority)
{
    const auto sprite = Sprite::Named(fitting.name);
    const auto pixels = (fitting.size * pixelsPerUnit).toSize();
    const auto key = KeyOf(sprite, pixels, fitting.fillMode, fitting.radius);
    if (!pixels.isEmpty() && !Cache().contains(key) && !Fittings().contains(key))
        Fittings().emplace(
            key, StartFitting(sprite, pixels, pixelsPerUnit, fitting.fillMode, fitting.radius, priority).share());
}
} // namespace

void PictureItem::PrepareFullScreen(const std::string& name)
{
    if (!Sprite::Exists(name))
    {
        Log::Defect("Picture: no recipe makes '{}'", name);
        return;
    }
    const auto& screen = Stage::Current().Canvas();
    StartAhead({name, screen.size(), Cover, 0}, PixelsPerUnit(screen.window()), 0);
}

void PictureItem::Prepare(const std::vector<Fitting>& fittings)
{
    const double pixelsPerUnit = PixelsPerUnit(Stage::Current().Canvas().window());
    for (const auto& fitting : fittings)
        if (Sprite::Exists(fitting.name))
            StartAhead(fitting, pixelsPerUnit, AheadPriority);
}

std::vector<PictureItem::Fitting> PictureItem::FittingsUnder(const QQuickItem& root)
{
    std::vector<Fitting> fittings;
    const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        if (!item.isVisible())
            return;
        if (const auto* picture = qobject_cast<const PictureItem*>(&item);
            picture && picture->sprite.IsBuiltIn() && (picture->pending || !picture->heldKey.isEmpty()))
        {
            const Fitting fitting{picture->sprite.Name(), picture->size(), picture->fillMode, picture->radius};
            if (std::ranges::find(fittings, fitting) == fittings.end())
                fittings.push_back(fitting);
        }
        for (const auto* child : item.childItems())
            visit(*child);
    };
    visit(root);
    return fittings;
}

void PictureItem::DropPrepared()
{
    Fittings().clear();
}

int PictureItem::FittingsStarted()
{
    return fittingsStarted;
}

PictureItem::LayoutWait::LayoutWait()
{
    assert(!LayoutWaiters());
    LayoutWaiters().emplace();
}

PictureItem::LayoutWait::~LayoutWait()
{
    const auto waited = std::exchange(LayoutWaiters(), std::nullopt);
    for (const auto& picture : *waited)
        if (picture)
            picture->Prefetch();
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto changed : {&PictureItem::spriteChanged, &PictureItem::colorChanged, &PictureItem::shapeChanged})
        connect(this, changed, this, &PictureItem::Refresh);
    connect(this, &QQuickItem::visibleChanged, this, &PictureItem::Refresh);
    connect(&Stage::Current().Canvas(), &QQuickItem::scaleChanged, this, &PictureItem::Refresh);
}

void PictureItem::SetSource(const QString& name)
{
    sprite = Sprite::Named(name.toStdString());
    if (sprite && !Sprite::Exists(sprite.Name()))
        Log::Defect("Picture: no recipe makes '{}'", sprite.Name());
    Q_EMIT spriteChanged();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    Refresh();
    // Sized by the screen that is making it, the picture need not wait for the layouts.
    if (!isComponentComplete())
        Prefetch();
}

void PictureItem::Refresh()
{
    polish();
    update();
}

/// The picture is fitted on a thread of the pool, so that those of a new screen are decoded side by side, and
/// while the rest of the screen is made; drawing waits only for the slowest.
void PictureItem::componentComplete()
{
    QQuickItem::componentComplete();
    Prefetch();
}

/// Layouts are done by now, and a picture whose size they changed starts again.
void PictureItem::updatePolish()
{
    Prefetch();
}

void PictureItem::Prefetch()
{
    if (auto& waiting = LayoutWaiters(); waiting && IsInsideLayout())
    {
        if (std::find(waiting->begin(), waiting->end(), this) == waiting->end())
            waiting->emplace_back(this);
        return;
    }
    const double pixelsPerUnit = PixelsPerUnit();
    const auto pixels = (size() * pixelsPerUnit).toSize();
    // A missing picture is reported where it is set, and the log belongs to the main thread.
    if (!sprite || !isVisible() || pixels.isEmpty() || !sprite.CanDecode())
        return;
    const auto key = KeyFor(pixels);
    if (key == heldKey || (pending && pending->key == key))
        return;
    if (const auto* cached = Cache().object(key))
    {
        Hold(key, *cached);
        return;
    }
    auto [fitting, starts] = Fittings().try_emplace(key);
    if (starts)
        fitting->second = StartFitting(sprite, pixels, pixelsPerUnit, fillMode, radius).share();
    pending.emplace(key, fitting->second);
}

bool PictureItem::IsInsideLayout() const
{
    for (const auto* item = parentItem(); item; item = item->parentItem())
        if (item->inherits("QQuickLayout"))
            return true;
    return false;
}

double PictureItem::PixelsPerUnit(const QQuickWindow* window)
{
    return Stage::Current().Canvas().scale() * (window ? window->effectiveDevicePixelRatio() : 1);
}

double PictureItem::PixelsPerUnit() const
{
    return PixelsPerUnit(window());
}

QByteArray PictureItem::KeyFor(QSize pixels) const
{
    return KeyOf(sprite, pixels, fillMode, radius);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const double pixelsPerUnit = PixelsPerUnit();
    const auto pixels = (size() * pixelsPerUnit).toSize();
    const auto image = sprite && isVisible() && !pixels.isEmpty() ? Fitted(pixels, pixelsPerUnit) : QImage();
    if (image.isNull())
    {
        Hold({}, {});
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(window()->createTextureFromImage(Tinted(image, color)));
    node->setSourceRect(image.rect());
    QRectF target({}, fillMode == Fit ? QSizeF(image.size()) / pixelsPerUnit : size());
    target.moveCenter(boundingRect().center());
    node->setRect(target);
    return node;
}

QImage PictureItem::Fitted(QSize pixels, double pixelsPerUnit)
{
    const auto key = KeyFor(pixels);
    if (key == heldKey)
        return held;
    // Done with what it waited for, whichever picture of that key cached it.
    const auto waited = pending && pending->key == key ? std::exchange(pending, std::nullopt) : std::nullopt;
    if (const auto* cached = Cache().object(key))
        return Hold(key, *cached);

    const auto image = waited ? waited->image.get() : FitSprite(sprite, pixels, pixelsPerUnit, fillMode, radius);
    Fittings().erase(key);
    if (!image.isNull())
    {
        EndFittingWithTheRun();
        Cache().insert(key, new QImage(image), image.sizeInBytes());
    }
    return Hold(key, image);
}

const QImage& PictureItem::Hold(const QByteArray& key, const QImage& image)
{
    heldKey = key;
    held = image;
    return held;
}
} // namespace Vessalin
