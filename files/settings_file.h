// The window's settings file, read without Qt: tallo-eval takes the angle mode from it.
//
// The window keeps its settings with QSettings in INI form at
// $XDG_CONFIG_HOME/tallo/tallo.ini (by default ~/.config/tallo/tallo.ini): "[group]"
// lines, then "key=value" lines. Only plain values are read here: a value QSettings
// quoted or escaped is not one Tallo writes for the keys read this way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the window's settings file is; empty when the environment names no home.
std::filesystem::path SettingsFilePath();

// The value of key in [group] of the INI file at path, white space around it removed;
// nothing when the file is missing or unreadable, or lacks the key.
std::optional<std::string> ReadSetting(const std::filesystem::path& path, std::string_view group,
                                       std::string_view key);
