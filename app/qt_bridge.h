// Qt's texts where they meet the core's: a QString seen as the UTF-16 text that the engine
// and the symbol table take, file paths in the file system's own encoding, and the reason
// of a failure under the sentence that tells it.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include <QFile>
#include <QString>

// The units of str, valid while str lives unchanged.
inline std::u16string_view View(const QString& str) {
  return {reinterpret_cast<const char16_t*>(str.utf16()), static_cast<std::size_t>(str.size())};
}

// The file that a path text names, and the text that names a file.
inline std::filesystem::path PathOf(const QString& strPath) {
  return std::filesystem::path(QFile::encodeName(strPath).toStdString());
}
inline QString FromPath(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}

// The sentence, and the reason on a second line.
inline QString WithReason(const QString& strSentence, std::error_code error) {
  return strSentence + u'\n' + QString::fromStdString(error.message());
}
