#pragma once

#include <string>

namespace Vessalin::Device
{
/// The same at every start, and another one for another data folder.
std::string UniqueId();
std::string AppVersion();
/// Differs between builds.
std::string BuildId();

void CopyToClipboard(const std::string& text);
std::string ClipboardText();

/// A "mailto:" link with its parts percent-encoded.
std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);
/// Hands a link made by `MailLink` to the system's mail program.
void OpenMail(const std::string& address, const std::string& subject = {}, const std::string& body = {});
} // namespace Vessalin::Device
