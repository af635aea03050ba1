// Reading the model file format (cycles/AstroModel.h) without a chart.

#include <cctype>
#include <fstream>
#include <cstdint>
#include <string_view>

#include "cycles/AstroModel.h"
#include "shell/GetalTekst.h"

namespace orvan {

namespace {

// A line must equal this exactly, once its CR is removed, to end the header.
constexpr const char* Scheiding = "-----";
// More components than this cannot come from the cycle list; a count above it is damage.
constexpr std::int64_t MaxKomponenten = 100000;

// The lines of a text, without their line ends (LF or CR LF).
class TRegels {
 public:
  // Keeps a reference, so the text must outlive the reader, and every returned view points into
  // that text.
  explicit TRegels(const std::string& tekst) : tekst_(tekst) {}

  bool Volgende(std::string_view& regel) {
    // A final line end yields no extra empty line: "a\nb\n" gives two lines.
    if (pos_ >= tekst_.size()) return false;
    auto eind = tekst_.find('\n', pos_);
    if (eind == std::string::npos) eind = tekst_.size();
    regel = std::string_view(tekst_).substr(pos_, eind - pos_);
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    pos_ = eind + 1;
    // Counts the lines handed out; this is the number cited in error messages.
    ++nummer_;
    return true;
  }
  int Nummer() const { return nummer_; }

 private:
  const std::string& tekst_;
  std::size_t pos_ = 0;
  int nummer_ = 0;
};

// The first `n` words of a line (blanks and tabs between them); the rest of the line is ignored.
bool Woorden(std::string_view regel, int n, std::vector<std::string_view>& woorden) {
  woorden.clear();
  std::size_t i = 0;
  while (static_cast<int>(woorden.size()) < n) {
    while (i < regel.size() && (regel[i] == ' ' || regel[i] == '\t')) ++i;
    // Fewer than n words fails; "3" asked for two words gives false.
    if (i >= regel.size()) return false;
    const std::size_t begin = i;
    while (i < regel.size() && regel[i] != ' ' && regel[i] != '\t') ++i;
    woorden.push_back(regel.substr(begin, i - begin));
  }
  return true;
}

class TLezer {
 public:
  TLezer(const std::string& tekst, std::string& fout) : regels_(tekst), fout_(fout) {}

  // Everything before the first "-----" line is skipped, and without such a line the read fails.
  bool Kop() {
    std::string_view regel;
    while (regels_.Volgende(regel))
      if (regel == Scheiding) return true;
    fout_ = "no line \"-----\" before the model";
    return false;
  }

  bool Geheel(std::int64_t& getal, std::int64_t min, std::int64_t max, const char* wat) {
    std::int64_t g[1];
    if (!Gehelen(g, 1, wat)) return false;
    if (g[0] < min || g[0] > max) return Fout(wat, "out of range");
    getal = g[0];
    return true;
  }

  bool Gehelen(std::int64_t* getallen, int n, const char* wat) {
    return Getallen(getallen, n, wat, LeesGeheelGetal, "not an integer");
  }

  bool Reeel(double* getallen, int n, const char* wat) {
    return Getallen(getallen, n, wat, LeesReeelGetal, "not a number");
  }

  // The next line as it stands; false at the end of the text.
  bool Regel(std::string& tekst) {
    std::string_view regel;
    if (!regels_.Volgende(regel)) return false;
    tekst.assign(regel);
    return true;
  }

 private:
  template <class T>
  bool Getallen(T* getallen, int n, const char* wat, bool (*lees)(std::string_view, T&),
                const char* waarom) {
    std::string_view regel;
    // Each call consumes exactly one line. Running out of lines is reported through Einde, and a
    // missing or bad word through Fout with the line number.
    if (!regels_.Volgende(regel)) return Einde(wat);
    if (!Woorden(regel, n, woorden_)) return Fout(wat, "missing number");
    for (int i = 0; i < n; ++i)
      if (!lees(woorden_[static_cast<std::size_t>(i)], getallen[i])) return Fout(wat, waarom);
    return true;
  }
  bool Einde(const char* wat) {
    fout_ = std::string("the file ends before the ") + wat;
    return false;
  }
  bool Fout(const char* wat, const char* waarom) {
    fout_ = "line " + std::to_string(regels_.Nummer()) + " (" + wat + "): " + waarom;
    return false;
  }

  TRegels regels_;
  std::string& fout_;
  std::vector<std::string_view> woorden_;
};

// Used to compare file extensions without regard to case.
std::string Hoofdletters(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Gives the lowercase extension without its dot; any other kind gives an empty string.
std::string ModelExtensie(int soort) {
  switch (soort) {
    case ModelGeboorte: return "rmo";
    case ModelTransit: return "tmo";
    case ModelRelatie: return "omo";
    default: return {};
  }
}

int ModelSoortVanNaam(const std::string& bestandsnaam) {
  // Only the part from the last dot counts: "a.b.Tmo" gives ModelTransit, and a name without a dot
  // gives -1.
  const auto punt = bestandsnaam.rfind('.');
  if (punt == std::string::npos) return -1;
  const std::string ext = Hoofdletters(bestandsnaam.substr(punt));
  if (ext == ".RMO") return ModelGeboorte;
  if (ext == ".TMO") return ModelTransit;
  if (ext == ".OMO") return ModelRelatie;
  return -1;
}

bool GebruiktHuizen(int soort, const std::vector<CyklusDef>& komponenten) {
  // Objects 14..25 count, and the secondary object is checked only for ModelGeboorte.
  auto kusp = [](int object) { return object >= 14 && object <= 25; };
  for (const CyklusDef& k : komponenten)
    if (kusp(k.Primair) || (soort == ModelGeboorte && kusp(k.Secundair))) return true;
  return false;
}

bool LeesModelTekst(const std::string& tekst, int soort, TModelInhoud& inhoud, std::string& fout) {
  // Starts from empty content; if reading fails, the content keeps whatever was read up to that
  // point.
  inhoud = TModelInhoud{};
  inhoud.Soort = soort;
  TLezer lezer(tekst, fout);
  if (!lezer.Kop()) return false;
  std::int64_t h = 0, n = 0, punten = 0;
  // After the separator the file holds, in order: the highest harmonic, the component count, and
  // for each component its objects, weight and 2H + 1 parameter lines. Then come the data point
  // count and one line with the minimum and maximum.
  if (!lezer.Geheel(h, 1, MaxHarmonischen, "highest harmonic")) return false;
  inhoud.Harmonischen = static_cast<int>(h);
  if (!lezer.Geheel(n, 0, MaxKomponenten, "number of components")) return false;
  const int aantalPar = 2 * inhoud.Harmonischen + 1;
  for (std::int64_t c = 0; c < n; ++c) {
    CyklusDef k;
    std::int64_t objecten[2];
    if (!lezer.Gehelen(objecten, 2, "objects of a component")) return false;
    // Any integer stands here; a number outside 1..37 makes the prediction fail, not the reading.
    for (std::int64_t o : objecten)
      if (o < INT32_MIN || o > INT32_MAX) {
        fout = "component " + std::to_string(c + 1) + ": object number out of range";
        return false;
      }
    k.Primair = static_cast<int>(objecten[0]);
    k.Secundair = static_cast<int>(objecten[1]);
    if (!lezer.Reeel(&k.Gewicht, 1, "weight of a component")) return false;
    // The parameters are 1-based, as HarmFunctie expects: H = 2 gives 5 parameters in a vector of
    // 6, with index 0 unused.
    k.Parameters.assign(static_cast<std::size_t>(aantalPar) + 1, 0.0);
    for (int i = 1; i <= aantalPar; ++i)
      if (!lezer.Reeel(&k.Parameters[static_cast<std::size_t>(i)], 1, "parameter of a component"))
        return false;
    inhoud.Komponenten.push_back(std::move(k));
  }
  if (!lezer.Geheel(punten, 0, INT32_MAX, "number of data points")) return false;
  inhoud.AantalDataPunten = static_cast<int>(punten);
  double bereik[2];
  if (!lezer.Reeel(bereik, 2, "graph minimum and maximum")) return false;
  inhoud.NormaalMin = bereik[0];
  inhoud.NormaalMax = bereik[1];
  // The description lines are optional: a file that ends here is complete.
  for (std::string& b : inhoud.Beschrijving)
    if (!lezer.Regel(b)) break;
  // Clears anything the caller left in fout, so success always comes with an empty fout.
  fout.clear();
  return true;
}

bool LeesModelBestand(const std::string& bestandsnaam, TModelInhoud& inhoud, std::string& fout) {
  const int soort = ModelSoortVanNaam(bestandsnaam);
  if (soort < 0) {
    fout = "\"" + bestandsnaam + "\" is not a model file (.rmo, .tmo or .omo)";
    return false;
  }
  // Binary mode keeps CR LF exactly as stored, and TRegels removes the CR.
  std::ifstream in(bestandsnaam, std::ios::binary);
  if (!in) {
    fout = "cannot open \"" + bestandsnaam + "\"";
    return false;
  }
  std::string tekst;
  char buffer[65536];
  // Reads in 64 KiB chunks, and gcount keeps the short final chunk after the read fails at end of
  // file. The size limit is checked after each chunk.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    tekst.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (tekst.size() > MaxModelBestand) {
      fout = "\"" + bestandsnaam + "\" is too large for a model file";
      return false;
    }
  }
  // bad() tells a real read error apart from the ordinary end of file.
  if (in.bad()) {
    fout = "cannot read \"" + bestandsnaam + "\"";
    return false;
  }
  if (!LeesModelTekst(tekst, soort, inhoud, fout)) {
    fout = "\"" + bestandsnaam + "\": " + fout;
    return false;
  }
  return true;
}

bool LeesBereik(const std::string& bestand, double& minimum, double& maximum, bool& gebruiktHuizen) {
  TModelInhoud inhoud;
  std::string fout;
  // The reason for a failure is dropped, so the caller only sees false.
  if (!LeesModelBestand(bestand, inhoud, fout)) return false;
  minimum = inhoud.NormaalMin;
  maximum = inhoud.NormaalMax;
  gebruiktHuizen = GebruiktHuizen(inhoud.Soort, inhoud.Komponenten);
  return true;
}

bool LeesBeschrijving(const std::string& bestand, int taal, std::string& tekst) {
  // taal 1..4 picks Beschrijving[0..3]; an empty description also gives false.
  if (taal < 1 || taal > 4) return false;
  TModelInhoud inhoud;
  std::string fout;
  if (!LeesModelBestand(bestand, inhoud, fout)) return false;
  tekst = inhoud.Beschrijving[taal - 1];
  return !tekst.empty();
}

}  // namespace orvan
