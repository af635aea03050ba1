#pragma once
// Tables as CSV files for R, pandas or a spreadsheet (RFC 4180): fields separated by commas, lines
// ended by CR LF, a field that holds a comma, a double quote, CR or LF, or begins or ends with a
// blank, is written between double quotes with every double quote doubled. Numbers use '.' as the
// decimal sign whatever the locale; a missing number (NaN) is the empty field. Texts are written
// as UTF-8 as they are given.

#include <string>
#include <string_view>
#include <vector>

namespace orvan {

// One field as written.
std::string CsvVeld(std::string_view tekst);
// A number as the shortest text that reads back to the same double ("0.1", "12", "1e-07");
// the empty text for NaN, "Inf" and "-Inf" for the infinities (as R reads them).
std::string CsvGetal(double x);

struct TCsvTabel {
  std::string Bestand;  // file name within the folder, such as "signs_observed.csv"
  std::vector<std::string> Kop;
  std::vector<std::vector<std::string>> Rijen;  // fields as texts (CsvGetal for numbers)

  // The whole file: header line and rows, each ended by CR LF.
  std::string Tekst() const;
};

// Writes every table into `map` (created when missing), each through a work file that is renamed
// over the target only when complete. False with the reason in `fout` at the first table that
// could not be written; tables written before it stay.
bool SchrijfCsvTabellen(const std::string& map, const std::vector<TCsvTabel>& tabellen,
                        std::string& fout);

// Reads CSV text back into lines of fields (RFC 4180, CR LF or LF line ends); false when a quoted
// field is not closed. For checks of what was written.
bool LeesCsv(std::string_view tekst, std::vector<std::vector<std::string>>& regels);

}  // namespace orvan
