// Conversion of the translation sheet's UTF-8 texts to the game's single-byte code page.
#pragma once
#include <string>

namespace textgen {

// Converts UTF-8 text to Windows-1252 bytes. Returns false, with a reason in
// sError, when the input is not valid UTF-8, holds a control character, or holds
// a character that Windows-1252 cannot represent.
bool Utf8ACp1252(const std::string& sUtf8, std::string& sBytes, std::string& sError);

}  // namespace textgen
