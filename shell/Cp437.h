#pragma once
// Text of the DOS era: code page 437 (the OEM character set of the old horoscope files) to the
// UTF-8 in which Orvan holds text.

#include <string>

namespace orvan {

char32_t CodepuntVanCp437(unsigned char c);
std::string Cp437NaarUtf8(const std::string& oem);

}  // namespace orvan
