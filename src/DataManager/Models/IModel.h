#pragma once

#include <concepts>
#include <string>

namespace Vessalin
{
/// A backend record with an id.
template <class T>
concept IModel = std::same_as<decltype(T::id), std::string>;

/// A backend record that belongs to a user.
template <class T>
concept IUserData = IModel<T> && (requires { &T::user_id; } || requires { &T::owner_id; });
} // namespace Vessalin
