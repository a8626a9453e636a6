/*
 * Keeps the entries in a linked list, which gives the order, and a sorted index from each key to
 * its place in that list, which gives the lookup. Both change together, so a key stands once in
 * either. List nodes do not move, so the iterators in the index survive other insertions and
 * removals.
 */
#pragma once

#include <list>
#include <map>
#include <utility>
#include <vector>

namespace Vessalin
{
/// A map that iterates in insertion order. A value keeps its address until it is removed.
template <class Key, class Value>
class OrderedMap
{
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    // Copying member by member would leave the new index pointing into the other map's list, so
    // the entries are set anew, in order.
    OrderedMap(const OrderedMap& other)
    {
        for (const auto& [key, value] : other)
            Set(key, value);
    }

    // Taken by value, so this serves copies and moves alike. Swapped lists keep their iterators
    // valid, and the old entries go with the parameter.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Adds at the end, or replaces in place.
    void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }

    Value& operator[](const Key& key)
    {
        auto found = index.find(key);
        if (found == index.end())
            found = index.emplace(key, entries.emplace(entries.end(), key, Value{})).first;
        return found->second->second;
    }

    const Value* Find(const Key& key) const
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// A copy of the value, or an empty one: null for the maps of shared records.
    Value Get(const Key& key) const
    {
        const auto* value = Find(key);
        return value ? *value : Value{};
    }

    bool Remove(const Key& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        // Copied out first, because erasing the index node destroys the iterator that it holds.
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(entries.size());
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    void Clear() { *this = OrderedMap(); }
    bool Contains(const Key& key) const { return index.contains(key); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator> index;
};
} // namespace Vessalin
