/*
 * Reads an interpretation file into UTF-8 lines and runs them against two charts. TKaartRun keeps
 * one cursor (volgende_) over the lines. VolgendeRegel reads the next line and skips comment
 * spans. Sprong handles returns to the top and forward jumps. Blok and Onvoorwaardelijk evaluate
 * conditions through TVoorwaardeEvaluator and write text into the report. Variable lines change
 * the run's TIntVarLijst or write bars. Stop records only the first error; after it every read
 * fails, so each loop unwinds. Interpreteer loads a file, runs it and reports a failure with
 * Melding.
 */
#include "reports/InterpretatieBestand.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "horoscope/THoroskoop.h"
#include "reports/VoorwaardeEvaluator.h"
#include "reports/VoorwaardeLezer.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"

namespace orvan {

namespace {

bool BegintMet(const std::string& s, char c) { return !s.empty() && s[0] == c; }

// Only blanks are trimmed, and the number must use up the rest: " +12 " gives 12, while "12x" or a
// value beyond 32 bits gives false.
bool AlsInt32(const std::string& s, std::int32_t& waarde) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  if (b == e) return false;
  const char* p = s.data() + b;
  if (*p == '+') ++p;
  const auto [q, ec] = std::from_chars(p, s.data() + e, waarde);
  return ec == std::errc() && q == s.data() + e;
}

// The value plus n, held within the 32-bit range.
std::int32_t Optellen(std::int32_t waarde, std::int32_t n) {
  // The sum is taken in 64 bits, so it cannot overflow before it is clamped; INT32_MAX + 1 stays
  // INT32_MAX.
  const std::int64_t som = static_cast<std::int64_t>(waarde) + n;
  if (som > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (som < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(som);
}

// The widest bar a file may ask for.
inline constexpr std::int32_t MaxBalkBreedte = 1000;

class TKaartRun {
 public:
  TKaartRun(THoroskoop& kaart1, THoroskoop& kaart2, const std::vector<std::string>& regels,
            TRTFUitBestand& rapport, int maxTerugSprongen)
      : regels_(regels), ev_(kaart1, kaart2, variabelen_), rapport_(rapport),
        maxTerugSprongen_(maxTerugSprongen) {
    laatsteNietLeeg_ = 0;
    // The scan stops above index 0, the description. For a file of blank lines the value stays 0,
    // so RestLeeg holds from the start, because volgende_ begins at 1.
    for (std::size_t i = regels_.size(); i-- > 1;)
      if (!SnoeiRegel(regels_[i]).empty()) {
        laatsteNietLeeg_ = i;
        break;
      }
  }

  TInterpretatieFout Voer() {
    rapport_.Uitlijning(UitlijningUitgevuld);
    rapport_.Letter(LetterArial, 10);
    while (!AanEinde() && !gestopt_) {
      if (!VolgendeRegel() || !Sprong()) break;
      // Lees turns an empty line into " ", so this skips blank lines as well as labels.
      if (regel_ == " " || BegintMet(regel_, ':')) continue;
      if (BegintMet(regel_, '#')) {
        Stop(IntFoutHekje, {});
        break;
      }
      if (BegintMet(regel_, '['))
        Onvoorwaardelijk();
      else
        Blok();
    }
    return fout_;
  }

 private:
  bool AanEinde() const { return volgende_ >= regels_.size(); }
  // Nothing but blank lines is left in the file.
  bool RestLeeg() const { return volgende_ > laatsteNietLeeg_; }

  void Stop(int kode, const std::string& regel) {
    // Only the first error is kept; later calls, made while the loops unwind, leave it untouched.
    if (gestopt_) return;
    gestopt_ = true;
    fout_.Kode = kode;
    fout_.RegelNummer = teller_;
    fout_.Regel = regel;
  }

  void Lees() {
    regel_ = SnoeiRegel(regels_[volgende_++]);
    ++teller_;
    ++gelezen_;
    if (regel_.empty()) regel_ = " ";
  }

  bool VolgendeRegel() {
    if (gestopt_) return false;
    if (AanEinde()) {
      Stop(IntFoutEinde, {});
      return false;
    }
    // The guard counts every line read across returns to the top, so a loop made only of forward
    // jumps and rereads still ends with error 4.
    if (gelezen_ > MaxGelezenRegels) {
      Stop(IntFoutLus, regel_);
      return false;
    }
    Lees();
    // This is a loop because the line after "}" may open another comment. When only blank lines
    // follow, " " is returned instead of reaching the end, which would be error 1.
    while (regel_ == "{") {
      for (;;) {
        if (RestLeeg()) {
          regel_ = " ";
          return true;
        }
        Lees();
        if (BegintMet(regel_, '}')) break;
      }
      if (RestLeeg()) {
        regel_ = " ";
        return true;
      }
      Lees();
    }
    return true;
  }

  bool Sprong() {
    if (BegintMet(regel_, '\\')) {
      // The return resets the cursor to just past the description. The rest of the line is then
      // handled as usual, so "\->A" searches for ":A" from the top.
      if (++terugSprongen_ > maxTerugSprongen_) {
        Stop(IntFoutLus, regel_);
        return false;
      }
      volgende_ = 1;
      teller_ = 1;
      regel_.erase(0, 1);
      if (regel_.empty()) regel_ = " ";
    }
    // A line matches the target only as the trimmed ":label" exactly. If only blank lines remain,
    // the search ends quietly without an error.
    if (regel_.rfind("->", 0) == 0) {
      std::string label = regel_.substr(2);
      label.erase(0, std::min(label.size(), label.find_first_not_of(' ')));
      const std::string doel = ":" + label;
      while (regel_ != doel && !RestLeeg())
        if (!VolgendeRegel()) return false;
    }
    return true;
  }

  void Schrijf(const std::string& regel) {
    const std::string rtf = RtfRegel(regel);
    // RTF bytes are counted before writing, and the line that passes MaxRapportBytes is not
    // written.
    geschreven_ += rtf.size();
    if (geschreven_ > MaxRapportBytes) {
      Stop(IntFoutLus, regel_);
      return;
    }
    rapport_.Regels(rtf);
  }

  // The variable lines from the current line on; false on a syntax error (the line is kept).
  bool Variabelen() {
    while (BegintMet(regel_, '%')) {
      TVariabeleRegel v;
      if (!LeesVariabeleRegel(regel_, v)) return false;
      std::int32_t& waarde = variabelen_.Waarde(v.Naam);
      // A counter adds Getal, or resets to 0 when Getal is 0; an unreadable number also reads as
      // 0, so it resets too.
      if (v.IsBalk)
        Schrijf(v.Label + Balk(waarde, v.Min, v.Max, v.Breedte));
      else
        waarde = v.Getal != 0 ? Optellen(waarde, v.Getal) : 0;
      // Returning true here leaves the callers to notice gestopt_, which Stop has already set.
      if (!VolgendeRegel()) return true;   // the run stops with error 1
    }
    return true;
  }

  void Onvoorwaardelijk() {
    // The text of the block is written with this indent, and the indent is reset when the block
    // ends.
    rapport_.Inspringen(0, 7, 0);
    do {
      if (!VolgendeRegel()) break;
      if (!Variabelen()) {
        Stop(IntFoutSyntax, regel_);
        break;
      }
      if (gestopt_) break;
      if (!BegintMet(regel_, ']')) Schrijf(regel_);
    } while (!BegintMet(regel_, ']'));
    rapport_.Inspringen(0, 0, 0);
  }

  void Blok() {
    std::string c;
    bool waar = false, hekje = false;
    // Condition lines are tried in order until one holds or a "#" follows. c keeps the last line
    // tried, which is the one that holds when waar is true.
    do {
      c = regel_;
      bool fout = false;
      waar = ev_.Voorwaarde(c, fout);
      if (fout) {
        Stop(IntFoutSyntax, c);
        return;
      }
      if (!VolgendeRegel()) return;
      hekje = BegintMet(regel_, '#');
    } while (!waar && !hekje);
    // Conditions after the one that holds are skipped unread, so the run never finds their syntax
    // errors.
    while (!BegintMet(regel_, '#'))
      if (!VolgendeRegel()) return;
    // A heading stands apart from the text above it: an empty line before it.
    if (waar && c.size() > 1 && c.back() == ':' && geschreven_ > 0) Schrijf(" ");
    if (waar && c.size() > 1 && c.back() == ':')
      Schrijf(TRTFUitBestand::Vet(true) + TRTFUitBestand::Cursief(true) + c.substr(0, c.size() - 1) +
              TRTFUitBestand::Vet(false) + TRTFUitBestand::Cursief(false));
    // The text is read through the closing "#" even when no condition held; it is written only if
    // one did.
    do {
      if (!VolgendeRegel()) return;
      if (waar) {
        rapport_.Inspringen(0, 7, 0);
        if (!Variabelen()) {
          Stop(IntFoutSyntax, c);
          return;
        }
        if (gestopt_) return;
        if (!BegintMet(regel_, '#')) Schrijf(regel_);
        rapport_.Inspringen(0, 0, 0);
      }
    } while (!BegintMet(regel_, '#'));
    // Only a holding block follows its closing line: "#->A" becomes "->A", a forward jump. More
    // than 3 characters means at least one character after "#->".
    if (waar && regel_.size() > 3) {
      regel_.erase(0, 1);
      Sprong();
    }
  }

  const std::vector<std::string>& regels_;
  TIntVarLijst variabelen_;
  TVoorwaardeEvaluator ev_;
  TRTFUitBestand& rapport_;
  const int maxTerugSprongen_;
  std::size_t volgende_ = 1;   // the index of the next line to read
  std::size_t laatsteNietLeeg_ = 0;
  int teller_ = 1;             // the number of the line last read
  int terugSprongen_ = 0;
  long gelezen_ = 0;           // lines read in all, returns to the top included
  std::size_t geschreven_ = 0; // bytes of text written into the report
  std::string regel_;
  bool gestopt_ = false;
  TInterpretatieFout fout_;
};

}  // namespace

std::vector<std::string> SplitsTekstRegels(const std::string& ruw) {
  std::string inhoud = ruw;
  // The UTF-8 byte-order mark is dropped before the encoding test.
  if (inhoud.rfind("\xEF\xBB\xBF", 0) == 0) inhoud.erase(0, 3);
  // Valid UTF-8 survives the way through its code points unchanged; anything else is code page 1252.
  std::string terug;
  // Decoding and re-encoding leaves valid UTF-8 byte for byte unchanged, so any difference means
  // code page 1252.
  for (const char32_t c : Codepunten(inhoud)) terug += Utf8(c);
  if (terug != inhoud) inhoud = Cp1252NaarUtf8(inhoud);
  std::vector<std::string> regels;
  std::string regel;
  for (std::size_t i = 0; i < inhoud.size(); ++i) {
    const char c = inhoud[i];
    if (c == '\r' || c == '\n') {
      regels.push_back(regel);
      regel.clear();
      // CR LF counts as one break, and a lone CR also ends a line.
      if (c == '\r' && i + 1 < inhoud.size() && inhoud[i + 1] == '\n') ++i;
    } else {
      regel += c;
    }
  }
  // A final line without a line end is kept, and a trailing line end adds no empty line.
  if (!regel.empty()) regels.push_back(regel);
  return regels;
}

bool LeesTekstRegels(const std::string& pad, std::vector<std::string>& regels, std::string& reden) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    reden = "cannot open \"" + pad + "\": " + std::strerror(errno);
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    reden = "cannot read \"" + pad + "\"";
    return false;
  }
  regels = SplitsTekstRegels(s.str());
  return true;
}

std::string SnoeiRegel(const std::string& regel) {
  std::size_t b = 0, e = regel.size();
  while (b < e && static_cast<unsigned char>(regel[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(regel[e - 1]) <= ' ') --e;
  return regel.substr(b, e - b);
}

std::string Balk(std::int32_t waarde, std::int32_t min, std::int32_t max, std::int32_t breedte) {
  const double bereik = static_cast<double>(max) - min;
  const long w = static_cast<long>(breedte) - 1;
  // Here p is the column of the value and z the column of zero. For min −10, max 10 and breedte
  // 21, w is 20, a value of 5 gives p 15 and z 10, and the bar is 10 blanks, "|" and ">>>>>".
  long p = RondAfEven((static_cast<double>(waarde) - min) / bereik * static_cast<double>(w));
  bool geknipt = false;
  if (p < 0) {
    p = 0;
    geknipt = true;
  } else if (p > w) {
    p = w;
    geknipt = true;
  }
  const long z = RondAfEven(-static_cast<double>(min) / bereik * static_cast<double>(w));
  std::string balk;
  long n = 0;
  // When zero falls outside the columns, no "|" is drawn and the arrows run from the edge nearer
  // to zero. For min 5, max 15 and breedte 11, z is −5, and a value of 10 gives ">>>>>".
  if (z >= 0 && z <= w) {
    balk = "|";
    n = std::labs(p - z);
  } else {
    n = z < 0 ? p : w - p;
  }
  if (p > z) {
    balk.append(static_cast<std::size_t>(n), '>');
    if (z > 0) balk.insert(0, static_cast<std::size_t>(z), ' ');
  } else {
    // A value of −3 in the example above gives p 7 and n 3: seven blanks, "<<<" and "|".
    balk.insert(0, static_cast<std::size_t>(n), '<');
    if (p > 0) balk.insert(0, static_cast<std::size_t>(p), ' ');
  }
  if (geknipt) {
    const auto i = static_cast<std::size_t>(p);
    if (i >= balk.size()) balk.resize(i + 1, ' ');
    // The bullet takes one column but three bytes, so the string is longer in bytes than in
    // columns.
    balk.replace(i, 1, "\xE2\x80\xA2");
  }
  return balk;
}

bool LeesVariabeleRegel(const std::string& regelUtf8, TVariabeleRegel& uit) {
  // The line is converted to code page 1252 so that every position is one byte while the name and
  // the numbers are cut out.
  std::string regel = Utf8NaarCp1252(regelUtf8);
  if (!BegintMet(regel, '%')) return false;
  const std::size_t blank = regel.find(' ');
  const std::string naamDeel = blank == std::string::npos ? std::string() : regel.substr(1, blank - 1);
  uit.Naam = VouwCp1252(naamDeel, false).substr(0, 35);
  regel.erase(0, std::min(regel.size(), uit.Naam.size() + 1));
  if (!BegintMet(regel, ':')) {
    uit.IsBalk = false;
    if (!AlsInt32(regel, uit.Getal)) uit.Getal = 0;
    return true;
  }
  uit.IsBalk = true;
  const std::size_t q1 = regel.find('"');
  if (q1 == std::string::npos) return false;
  regel.erase(0, q1 + 1);
  const std::size_t q2 = regel.find('"');
  // An empty label, "" with nothing between the quotes, is a syntax error.
  if (q2 == std::string::npos || q2 == 0) return false;
  uit.Label = Cp1252NaarUtf8(regel.substr(0, q2));
  regel.erase(0, q2 + 1);
  // Min and max are each taken up to a blank, and the width is what remains: " -10 10 21" gives
  // −10, 10 and 21.
  auto neemGetal = [&regel](std::int32_t& getal) {
    regel.erase(0, std::min(regel.size(), regel.find_first_not_of(' ')));
    const std::size_t b = regel.find(' ');
    if (b == std::string::npos) return false;
    if (!AlsInt32(regel.substr(0, b), getal)) return false;
    regel.erase(0, b + 1);
    return true;
  };
  if (!neemGetal(uit.Min) || !neemGetal(uit.Max)) return false;
  if (!AlsInt32(regel, uit.Breedte)) return false;
  return uit.Min != uit.Max && uit.Breedte >= 1 && uit.Breedte <= MaxBalkBreedte;
}

std::string RtfRegel(const std::string& utf8) {
  std::string uit;
  for (const char32_t c : Codepunten(utf8)) {
    // Printable ASCII passes unescaped, so RTF control words in the file keep their effect;
    // everything else, control characters included, goes through RtfTekst.
    if (c >= 0x20 && c < 0x80)
      uit += static_cast<char>(c);
    else
      uit += RtfTekst(Utf8(c));
  }
  return uit;
}

std::string InterpretatieFoutTekst(const TInterpretatieFout& fout) {
  // For code 0 this returns the read failure's reason, or an empty text when there was no error.
  if (fout.Kode == GeenIntFout) return fout.Bestand;
  std::string tekst = VulIn(Vertaal("FoutInIntB"), std::to_string(fout.RegelNummer)) + "\r\n\r\n" +
                      fout.Regel + "\r\n" + Vertaal("IntBestFout") + " " + std::to_string(fout.Kode);
  if (fout.Kode == IntFoutLus) tekst += "\r\n" + VulIn(Vertaal("IntBestLus"), std::to_string(MaxTerugSprongen));
  return tekst;
}

TInterpretatieFout InterpreteerRegels(THoroskoop& kaart1, THoroskoop& kaart2,
                                      const std::vector<std::string>& regels,
                                      TRTFUitBestand& rapport, int maxTerugSprongen) {
  TKaartRun run(kaart1, kaart2, regels, rapport, maxTerugSprongen);
  return run.Voer();
}

TInterpretatieFout Interpreteer(THoroskoop& kaart1, THoroskoop& kaart2, const std::string& pad,
                                TRTFUitBestand& rapport) {
  std::vector<std::string> regels;
  TInterpretatieFout fout;
  // On a read failure Kode stays 0 and Bestand holds the reason, so Fout() is still true for the
  // caller.
  if (!LeesTekstRegels(pad, regels, fout.Bestand)) {
    Meldingen().Melding(Vertaal("Fout"), fout.Bestand, InterpretatieHelpSleutel);
    return fout;
  }
  fout = InterpreteerRegels(kaart1, kaart2, regels, rapport);
  if (fout.Fout()) Meldingen().Melding(Vertaal("Opgelet"), InterpretatieFoutTekst(fout),
                                       InterpretatieHelpSleutel);
  return fout;
}

}  // namespace orvan
