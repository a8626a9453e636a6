#pragma once

#include "Engine/Sprite.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Vessalin
{
/// The QML type `Picture`: a sprite, tinted and with rounded corners if wanted, on any renderer.
class PictureItem : public QQuickItem
{
    Q_OBJECT
    /// The name of a built-in picture.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(Vessalin::Sprite sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY shapeChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY shapeChanged)

public:
    enum FillMode
    {
        /// All of the picture shows, in its own proportions.
        Fit,
        /// The picture fills the item and loses what hangs over.
        Cover,
        Stretch,
    };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem* parent = nullptr);

    /// A built-in picture at the size of a box, in the canvas's units.
    struct Fitting
    {
        std::string name;
        QSizeF size;
        FillMode fillMode = Fit;
        double radius = 0;

        bool operator==(const Fitting&) const = default;
    };

    /// Starts fitting the picture `name` to fill the screen, as a scene's backdrop does, so that the scene that
    /// shows it next need not wait for it.
    static void PrepareFullScreen(const std::string& name);
    /// Starts these fittings behind those of the pictures on screen, for the scene likely next.
    static void Prepare(const std::vector<Fitting>& fittings);
    /// What the shown pictures under `root` fit, or have fitted, of the built-in ones.
    static std::vector<Fitting> FittingsUnder(const QQuickItem& root);
    /// Drops what was prepared, or is being fitted, and is not taken by the scene just made.
    static void DropPrepared();

    /// How many fittings have started in this process: what pictures cost to decode.
    static int FittingsStarted();
    /// Pixels to a unit of the canvas, in that window.
    static double PixelsPerUnit(const QQuickWindow* window);

    /// While a screen is made, its pictures inside layouts wait for the layouts to give them their size: fitted at
    /// the size that they are given first, most would be fitted twice.
    class LayoutWait
    {
    public:
        LayoutWait();
        LayoutWait(const LayoutWait&) = delete;
        LayoutWait& operator=(const LayoutWait&) = delete;
        /// The layouts are done: the pictures that waited start.
        ~LayoutWait();
    };

    QString Source() const { return QString::fromStdString(sprite.Name()); }
    void SetSource(const QString& name);
    bool IsEmpty() const { return !sprite; }

Q_SIGNALS:
    void spriteChanged();
    void colorChanged();
    void shapeChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// A picture being fitted on another thread, by its key in the cache; pictures that show the same share it.
    struct Pending
    {
        QByteArray key;
        std::shared_future<QImage> image;
    };

    void Refresh();
    /// Starts fitting the picture at its present size, unless that is done or under way.
    void Prefetch();
    bool IsInsideLayout() const;
    double PixelsPerUnit() const;
    QByteArray KeyFor(QSize pixels) const;
    QImage Fitted(QSize pixels, double pixelsPerUnit);
    const QImage& Hold(const QByteArray& key, const QImage& image);

    Sprite sprite;
    QColor color = Qt::white;
    FillMode fillMode = Fit;
    double radius = 0;
    std::optional<Pending> pending;
    /// The picture last fitted or found, by its key: the cache may drop it while it shows, and a redraw must not
    /// fit it again on the main thread.
    QByteArray heldKey;
    QImage held;
};
} // namespace Vessalin
