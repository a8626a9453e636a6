#pragma once

#include "Engine/Lifetime.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Vessalin
{
[[noreturn]] void UnwindForMissing(const std::type_info& type);
/// Runs when the current run ends, after all scene objects are gone; the latest registered runs first.
void AtEndOfRun(std::function<void()> action);

/// A pointer to an object that may be gone. Test it where the object is optional. Going through an empty one
/// does not crash: it ends the calling handler or coroutine, as a wait on a removed screen does.
template <class T>
class Live
{
public:
    Live() = default;
    explicit Live(T* object) : object(object) {}

    explicit operator bool() const { return object != nullptr; }
    T* Get() const { return object; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!object)
            UnwindForMissing(typeid(T));
        return object;
    }

private:
    T* object = nullptr;
};

/// Gives a scene object a static `Instance`: the latest created that has not been removed.
/// Ask again after every `co_await`, rather than keeping the answer.
template <class T>
class Single
{
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    static Live<T> Instance()
    {
        for (auto each = all.rbegin(); each != all.rend(); ++each)
            if (auto* object = static_cast<T*>(*each); !object->IsRemoved())
                return Live<T>(object);
        return {};
    }

protected:
    Single() { all.push_back(this); }
    ~Single() { std::erase(all, this); }

private:
    static inline std::vector<Single*> all;
};

/// Gives a plain object a static `Instance`, made on first use and kept for the whole run.
template <class T>
class PerRun
{
public:
    static Live<T> Instance()
    {
        static std::unique_ptr<T> instance;
        if (!instance)
        {
            const Lifetime::Scope nobody(nullptr);
            instance = std::make_unique<T>();
            AtEndOfRun([] { instance.reset(); });
        }
        return Live<T>(instance.get());
    }
};
} // namespace Vessalin
