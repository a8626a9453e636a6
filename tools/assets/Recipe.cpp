/*
 * Splits a recipe line into name, kind, subject and options, and turns options into numbers,
 * colours and sizes on request. Options stay text until asked for, so a malformed one shows only
 * when a picture uses it.
 */
#include "assets/Recipe.h"

#include <stdexcept>

namespace Vessalin::Art
{
Recipe::Recipe(const QString& line)
{
    const auto words = line.simplified().split(' ');
    if (words.size() < 2)
        throw std::runtime_error("a recipe needs a name and a kind");
    name = words[0];
    kind = words[1];
    // A repeated option or subject replaces the earlier one. Only the first `=` splits, so a value
    // may hold more of them.
    for (const auto& word : words.mid(2))
    {
        if (word.contains('='))
            options[word.section('=', 0, 0)] = word.section('=', 1);
        else
            subject = word;
    }
}

double Recipe::Number(const QString& option, double fallback) const
{
    return Has(option) ? Text(option).toDouble() : fallback;
}

QList<double> Recipe::Numbers(const QString& option, const QString& fallback) const
{
    QList<double> numbers;
    for (const auto& entry : Entries(option, fallback))
        numbers.append(entry.toDouble());
    return numbers;
}

QList<QColor> Recipe::Colors(const QString& option, const QString& fallback) const
{
    QList<QColor> colors;
    for (const auto& entry : Entries(option, fallback))
        if (!colors.emplace_back(entry).isValid())
            throw std::runtime_error("not a colour: " + entry.toStdString());
    return colors;
}

QSize Recipe::Size(const QString& fallback) const
{
    const auto sides = Numbers("size", fallback);
    return {qRound(sides[0]), qRound(sides[1])};
}

QStringList Recipe::Entries(const QString& option, const QString& fallback) const
{
    auto entries = Text(option, fallback).split(',');
    // The fallback also sets the shape: `0.5,0.3,0.1` has two commas, so three entries are
    // required. Callers can therefore index that far without checking.
    if (entries.size() != fallback.count(',') + 1)
        throw std::runtime_error(QString("%1 must look like %2").arg(option, fallback).toStdString());
    return entries;
}
} // namespace Vessalin::Art
