// Reading one value of the window's INI settings file.
#include "files/settings_file.h"

#include <vector>

#include "files/program_files.h"
#include "files/text_file.h"

namespace {

// A settings file holds a few short lines; more than this is not one the window wrote.
constexpr std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

// The result is a view into the caller's text, not a copy. Dropping \r lets files with CRLF line
// ends match too: " a b\r" has its first kept character at 1 and its last at 3, so 3 are kept.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r";
  const auto first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

std::filesystem::path SettingsFilePath() {
  const std::filesystem::path dir = UserTalloDirectory(UserDirectory::Config);
  // An empty directory is passed on as it is, since joining would make a relative tallo.ini in the
  // current directory; ReadSetting takes the empty path as no setting.
  return dir.empty() ? dir : dir / "tallo.ini";
}

std::optional<std::string> ReadSetting(const std::filesystem::path& path, std::string_view group,
                                       std::string_view key) {
  std::vector<unsigned char> bytes;
  if (path.empty() || ReadFileBytes(path, MAX_SETTINGS_BYTES, bytes)) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  bool bInGroup = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    // After a last line without a line break this is one past the size, which ends the loop.
    start = end + 1;
    if (!line.empty() && line.front() == '[') {
      // A header that lacks its closing bracket also ends the current group.
      bInGroup = line.size() >= 2 && line.back() == ']' &&
                 Trimmed(line.substr(1, line.size() - 2)) == group;
      continue;
    }
    // The first = divides the line, so a value may hold more of them; "key=" gives an empty
    // string, not nullopt, and the first match wins.
    const auto equals = line.find('=');
    if (bInGroup && equals != std::string_view::npos && Trimmed(line.substr(0, equals)) == key)
      return std::string(Trimmed(line.substr(equals + 1)));
  }
  return std::nullopt;
}
