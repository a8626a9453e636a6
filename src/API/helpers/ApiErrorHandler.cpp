/*
 * Puts a failure on the banner, with the error's own text only for an ApiException, and does
 * nothing when there is no banner.
 */
#include "API/helpers/ApiErrorHandler.h"

#include "API/ApiException.h"
#include "API/NotificationBanner.h"

namespace Vessalin::ApiErrorHandler
{
void Handle(const std::exception& error)
{
    const bool fromBackend = dynamic_cast<const ApiException*>(&error) != nullptr;
    if (const auto banner = NotificationBanner::Instance())
        banner->ShowFailure(fromBackend ? error.what() : "Network error");
}
} // namespace Vessalin::ApiErrorHandler
