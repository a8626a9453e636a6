#pragma once

#include <exception>

namespace Vessalin::ApiErrorHandler
{
/// Shows a request's failure on the banner.
void Handle(const std::exception& error);
} // namespace Vessalin::ApiErrorHandler
