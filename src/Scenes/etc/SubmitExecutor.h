#pragma once

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"

namespace Vessalin
{
namespace SubmitExecutor
{
/// A failure is the caller's to handle.
template <class TResponse, class Payload>
Task<Ptr<TResponse>> Execute(Endpoint endpoint, const Payload& payload)
{
    return ApiClient::Instance()->PostAsync<TResponse>(std::move(endpoint), payload);
}
} // namespace SubmitExecutor
} // namespace Vessalin
