#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QStringList>

namespace Vessalin::Art
{
/// One line of a `.recipes` file: `Name kind [subject] [option=value ...]`.
class Recipe
{
public:
    /// Throws for a line without a name and a kind.
    explicit Recipe(const QString& line);

    QString Text(const QString& option, const QString& fallback = {}) const { return options.value(option, fallback); }
    bool Has(const QString& option) const { return options.contains(option); }
    double Number(const QString& option, double fallback) const;
    /// A comma-separated option; throws unless it has as many entries as `fallback`.
    QList<double> Numbers(const QString& option, const QString& fallback) const;
    QList<QColor> Colors(const QString& option, const QString& fallback) const;
    /// The option `size=width,height`.
    QSize Size(const QString& fallback) const;

    QString name;
    QString kind;
    /// Usually the name of a glyph.
    QString subject;

private:
    QStringList Entries(const QString& option, const QString& fallback) const;

    QMap<QString, QString> options;
};

/// Throws for an unknown kind or glyph.
QImage Render(const Recipe& recipe);
} // namespace Vessalin::Art
