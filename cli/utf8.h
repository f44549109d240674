// Strict UTF-8 <-> UTF-16 conversion for the terminal front end.
#pragma once

#include <string>
#include <string_view>

// Appends the UTF-16 form of text to out. False when text is not valid UTF-8
// (overlong forms, encoded surrogates and code points beyond U+10FFFF included);
// out then holds an unspecified prefix.
bool AppendUtf16FromUtf8(std::string_view text, std::u16string& out);

// Appends the UTF-8 form of text to out; an unpaired surrogate becomes U+FFFD.
void AppendUtf8FromUtf16(std::u16string_view text, std::string& out);
