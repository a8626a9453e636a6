#pragma once

#include "API/helpers/ApiErrorHandler.h"
#include "Engine/Task.h"

namespace Vessalin::SafeTask
{
/// Yields the operation's result. A failure goes to the banner and yields the empty value, on which the caller
/// stops without a message of its own.
template <class T>
Task<T> Run(Task<T> operation)
{
    try
    {
        co_return co_await operation;
    }
    catch (const std::exception& error)
    {
        ApiErrorHandler::Handle(error);
    }
    co_return T();
}
} // namespace Vessalin::SafeTask
