/*
 * Turns a text into one line-safe field: a backslash and control bytes become escapes, and every
 * other byte is copied.
 */
#include "cli/VeldTekst.h"

namespace orvan::cli {

std::string VeldTekst(std::string_view tekst) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string uit;
  uit.reserve(tekst.size());
  for (const char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': uit += "\\\\"; break;
      case '\t': uit += "\\t"; break;
      case '\n': uit += "\\n"; break;
      case '\r': uit += "\\r"; break;
      default:
        // Example: byte 0x1B gives "\x1b", from the high nibble 1 and the low nibble 11.
        if (b < 0x20 || b == 0x7F) {
          uit += "\\x";
          uit += Hex[b >> 4];
          uit += Hex[b & 0x0F];
        } else {
          uit += c;
        }
        break;
    }
  }
  return uit;
}

}  // namespace orvan::cli
