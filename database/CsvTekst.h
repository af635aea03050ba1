#pragma once
// Comma-separated text as spreadsheets and statistics programs write it (RFC 4180): fields
// separated by a comma, a semicolon or a tab; a field in double quotes may hold the separator,
// line breaks and doubled quotes; records end in CR LF, LF or CR. The reader works on UTF-8 text
// (CsvNaarUtf8 decodes the bytes of a file first); the writer quotes only where a reader needs it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvan {

// More columns than this are not a table of birth data: such a file is refused with a message.
inline constexpr std::size_t MaxCsvKolommen = 1000;

enum class TCsvCodering { Automatisch, Utf8, Cp1252 };

// The UTF-8 text of a file's bytes, without a byte-order mark. Automatisch takes valid UTF-8 as
// such and anything else as code page 1252; Utf8 refuses bytes that are not UTF-8 (false, `fout`).
bool CsvNaarUtf8(std::string_view bytes, TCsvCodering codering, std::string& tekst, std::string& fout);

// The separator of the first lines (outside quotes): the one of ',', ';' and tab that appears
// the same number of times, at least once, in each of them, the most frequent when several do;
// ',' when none does.
char SnuifScheiding(std::string_view tekst);

// The name of a separator for messages: "comma", "semicolon", "tab".
const char* ScheidingNaam(char scheiding);

struct TCsvRij {
  int regel = 0;                     // the line (from 1) on which the record begins
  std::vector<std::string> velden;
};

struct TCsvTabel {
  std::vector<TCsvRij> rijen;        // blank lines are left out
  std::string fout;                  // why the text cannot be read; empty when it can
  int foutRegel = 0;                 // the line of that fault
  bool Gelukt() const { return fout.empty(); }
};

// Reads every record. A quote that is never closed or a record of more than MaxCsvKolommen fields
// makes the whole text unreadable. A quote inside an unquoted field, and text after a closing
// quote, are kept as written.
TCsvTabel LeesCsv(std::string_view tekst, char scheiding);

// A field as written: in quotes (inner quotes doubled) when it holds the separator, a quote, a line
// break or blanks at either end, else as it is.
std::string CsvVeld(std::string_view veld, char scheiding);
// One record: the fields joined by the separator, ended by CR LF.
std::string CsvRegel(const std::vector<std::string>& velden, char scheiding);

}  // namespace orvan
