/*
 * Implements the fitter. Data text is parsed into punten_ and xExtra_ with normalised weights,
 * after which DataGewijzigd, Glad and Bak refresh the caches, smoothed values and bins. Itereer
 * minimises the weighted residual sum through the virtual Zoek* hooks, which here all work on the
 * shared zoek_ copy and evaluate Goedheid, so a derived class overrides them together. Parameters
 * live in par_ from index 1, and Waarden copies their values into waarden_ for each evaluation.
 * Schud permutes y, sigma and weight with a 64-bit Mersenne Twister, and Begrens pulls escaped
 * parameters back inside their bounds after each iteration.
 */
#include "cycles/TFitter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>

#include "astro/AstroGlo.h"
#include "shell/GetalTekst.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"

namespace orvan {

namespace {

// The symmetric default bounds that ResetParameters gives every parameter.
inline constexpr double StandaardGrens = 100000.0;
// A line search that has not found a point at least as good as the half-way point after this many
// halvings of t keeps the half-way point (t has then long underflowed to 0).
inline constexpr int MaxLijnStappen = 1100;

// The blank-separated words of a line.
void Woorden(std::string_view regel, std::vector<std::string_view>& woorden) {
  // The views point into regel, so the words stay valid only as long as the caller's text does;
  // only space and tab separate words.
  woorden.clear();
  std::size_t i = 0;
  while (i < regel.size()) {
    while (i < regel.size() && (regel[i] == ' ' || regel[i] == '\t')) ++i;
    const std::size_t begin = i;
    while (i < regel.size() && regel[i] != ' ' && regel[i] != '\t') ++i;
    if (i > begin) woorden.push_back(regel.substr(begin, i - begin));
  }
}

bool IsBlanco(std::string_view regel) {
  return regel.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

TFitter::TFitter() { ResetParameters(); }

// --- Virtual operations. ---

void TFitter::BepaalAantallen() {
  // A relative path, so the file is looked up in the process's current directory.
  std::ifstream in("function.inc", std::ios::binary);
  if (!in) return;
  const std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const TFunktieBestand f = LeesFunktieBestand(inhoud);
  aantalX_ = std::max(1, f.AantalX);
  // Capped at MaxParameters so that loops over par_ stay within its 101 slots.
  aantalPar_ = std::min(f.AantalPar, MaxParameters);
  Functietekst = f.Tekst;
  // A text that does not parse leaves its error in Fout, while the counts above are already
  // updated.
  if (!functie_.Lees(FunktieExpressie(Functietekst))) Fout = functie_.Fout;
}

void TFitter::Begrens() {
  // A parameter that left its bounds is pulled back inside by the initial step evaluated at the
  // out-of-range value (at most half the room between the bounds), so that it can move again.
  for (int j = 1; j <= aantalPar_; ++j) {
    TFitParameter& q = par_[static_cast<std::size_t>(j)];
    // Inactive parameters and ones without room between their bounds are left alone.
    if (!q.Actief || !(q.Boven > q.Onder)) continue;
    if (q.Waarde >= q.Onder && q.Waarde <= q.Boven) continue;
    const double ruimte = q.Boven - q.Onder;
    // Example: bounds 0..10, value 12, Deler 100: BeginStap gives (10-12)(12-0)/10/100 = -0.024,
    // so the value becomes 10 - 0.024 = 9.976.
    double d = std::fabs(BeginStap(j, q.Waarde));
    if (!(d > 0) || !std::isfinite(d) || d > ruimte / 2) d = ruimte / 2;
    q.Waarde = q.Waarde > q.Boven ? q.Boven - d : q.Onder + d;
  }
}

void TFitter::Glad() {
  const std::size_t n = punten_.size();
  glad_.resize(n);
  for (std::size_t i = 0; i < n; ++i) glad_[i] = punten_[i].Y;
  // Without smoothing, glad_ still mirrors y, so GladWaarde has a value for every point.
  if (aantalX_ != 1 || !(Venster > 0) || n == 0) return;

  // The points sorted by x; the points within the window of a point then form one run of the
  // sorted order, whose sum comes from running sums.
  std::vector<std::size_t> volgorde(n);
  std::iota(volgorde.begin(), volgorde.end(), 0);
  std::vector<double> u(n);
  // Circular x values go through Norm360 before sorting; neighbours across the 0/360 seam are then
  // found through the shifted copies below.
  for (std::size_t i = 0; i < n; ++i) u[i] = Cirkel ? Norm360(punten_[i].X) : punten_[i].X;
  std::sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) { return u[a] < u[b]; });

  if (Cirkel && Venster > 180) {
    // Every difference reduced into -180..180 lies within the window.
    long double som = 0;
    for (const TDataPunt& p : punten_) som += p.Y;
    for (double& g : glad_) g = static_cast<double>(som / static_cast<long double>(n));
    return;
  }
  // Circular: the sorted values once more shifted by -360 and by +360 around them.
  const std::size_t kopieen = Cirkel ? 3 : 1;
  const std::size_t m = n * kopieen;
  std::vector<double> xs(m);
  // som[q] holds the sum of y over the first q entries of xs, so entries lo..hi-1 sum to som[hi] -
  // som[lo].
  std::vector<long double> som(m + 1, 0);
  for (std::size_t c = 0; c < kopieen; ++c) {
    const double verschuiving = Cirkel ? (static_cast<double>(c) - 1.0) * 360.0 : 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t q = c * n + k;
      xs[q] = u[volgorde[k]] + verschuiving;
      som[q + 1] = som[q] + punten_[volgorde[k]].Y;
    }
  }
  // Only the middle, unshifted copy yields results; the outer copies serve only as neighbours.
  const std::size_t eerste = Cirkel ? n : 0;
  std::size_t lo = 0, hi = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double xi = xs[eerste + k];
    while (lo < m && !(xs[lo] - xi > -Venster)) ++lo;
    if (hi < lo) hi = lo;
    while (hi < m && xs[hi] - xi < Venster) ++hi;
    // hi - lo is at least 1, because each point lies inside its own window.
    glad_[volgorde[k]] = static_cast<double>((som[hi] - som[lo]) / static_cast<long double>(hi - lo));
  }
}

void TFitter::Bak() {
  // The bins are reset even when the early return below skips filling them, so old bins do not
  // outlive the data.
  bakken_ = std::clamp(AantalBakken, 0, 1000);
  bakWaarden_.assign(static_cast<std::size_t>(bakken_), OntbrekendeBak);
  if (aantalX_ >= 2 || bakken_ == 0 || punten_.empty() || !(BakXMax > BakXMin)) return;
  std::vector<double> som(static_cast<std::size_t>(bakken_), 0.0);
  std::vector<int> aantal(static_cast<std::size_t>(bakken_), 0);
  for (const TDataPunt& p : punten_) {
    // Example: BakXMin 0, BakXMax 360, 12 bins, x 95: floor(95/360*12) = 3. An x of 360 gives 12
    // and is dropped, as is any x below BakXMin.
    const double b = std::floor((p.X - BakXMin) / (BakXMax - BakXMin) * bakken_);
    if (!(b >= 0 && b < bakken_)) continue;
    som[static_cast<std::size_t>(b)] += p.Y;
    ++aantal[static_cast<std::size_t>(b)];
  }
  for (std::size_t b = 0; b < som.size(); ++b)
    if (aantal[b] > 0) bakWaarden_[b] = som[b] / aantal[b];
}

double TFitter::Functie(int punt, const TParameterWaarden& p) const {
  if (functie_.Leeg()) return 0;
  const TDataPunt& d = punten_[static_cast<std::size_t>(punt)];
  if (aantalX_ == 1) return functie_.Waarde(&d.X, 1, p.data());
  // x[0] holds the first variable; the others come from xExtra_ through XWaarde with the 1-based
  // numbers 2..aantal.
  std::array<double, MaxParameters> x;
  const int aantal = std::min(aantalX_, MaxParameters);
  x[0] = d.X;
  for (int k = 1; k < aantal; ++k) x[static_cast<std::size_t>(k)] = XWaarde(punt, k + 1);
  return functie_.Waarde(x.data(), aantal, p.data());
}

int TFitter::AantalActief() const {
  int n = 0;
  for (int j = 1; j <= aantalPar_; ++j) n += par_[static_cast<std::size_t>(j)].Actief ? 1 : 0;
  return n;
}

void TFitter::WisData() {
  punten_.clear();
  xExtra_.clear();
  glad_.clear();
  Titel.clear();
  Bestandsnaam.clear();
  Achtervoegsel.clear();
  YKleinst = YGrootst = 0;
  // Without points, Bak only resizes the bins from AantalBakken and fills them with
  // OntbrekendeBak.
  Bak();
  DataGewijzigd();
}

void TFitter::ResetParameters() {
  // All MaxParameters slots are reset, but only the first aantalPar_ become active; from the
  // constructor aantalPar_ is still 0, so every slot starts inactive.
  for (int j = 1; j <= MaxParameters; ++j) {
    TFitParameter& q = par_[static_cast<std::size_t>(j)];
    q = TFitParameter{};
    q.Onder = -StandaardGrens;
    q.Boven = StandaardGrens;
    q.Actief = j <= aantalPar_;
  }
  stappenNieuw_ = true;
}

void TFitter::Voorbereid() { stappenNieuw_ = true; }

void TFitter::Modus(int) {}

// --- Reading and writing. ---

bool TFitter::LeesData(const std::string& bestandsnaam) {
  std::ifstream in(bestandsnaam, std::ios::binary);
  if (!in) {
    Fout = "cannot open " + bestandsnaam;
    return false;
  }
  std::ostringstream inhoud;
  inhoud << in.rdbuf();
  if (in.bad()) {
    Fout = "cannot read " + bestandsnaam;
    return false;
  }
  if (!LeesDataTekst(inhoud.str())) return false;
  // Set only after the text parsed, so a refused file keeps the previous name.
  Bestandsnaam = bestandsnaam;
  return true;
}

bool TFitter::LeesDataTekst(const std::string& tekst) {
  std::string_view rest(tekst);
  // A UTF-8 byte-order mark before the title is skipped.
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  int regelNr = 0;
  // Yields lines without their newline and any trailing carriage return, counting them in regelNr
  // so that weiger can name the failing line (1 = title).
  auto volgende = [&](std::string_view& regel) {
    if (rest.empty()) return false;
    const std::size_t eind = rest.find('\n');
    regel = rest.substr(0, eind);
    rest = eind == std::string_view::npos ? std::string_view() : rest.substr(eind + 1);
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    ++regelNr;
    return true;
  };
  auto weiger = [&](const std::string& reden) {
    Fout = "line " + std::to_string(regelNr) + ": " + reden;
    return false;
  };

  std::string_view titel, regel;
  if (!volgende(titel)) {
    Fout = "empty data file";
    return false;
  }
  std::vector<std::string_view> woorden;
  if (!volgende(regel)) return weiger("the count line is missing");
  Woorden(regel, woorden);
  std::int64_t aantalX = 0, n = 0;
  if (woorden.size() != 2 || !LeesGeheelGetal(woorden[0], aantalX) || !LeesGeheelGetal(woorden[1], n))
    return weiger("two whole numbers expected (variables and points)");
  if (aantalX != aantalX_)
    return weiger("the model has " + std::to_string(aantalX_) + " independent variable(s), the file " +
                  std::to_string(aantalX));
  if (n < 0) return weiger("negative number of points");
  if (n > MaxDataPunten) {
    Fout = TeVeelDataTekst;
    return false;
  }

  std::vector<TDataPunt> punten;
  std::vector<double> extra;
  punten.reserve(static_cast<std::size_t>(n));
  // Reserving for n points up front means that push_back below does not reallocate.
  if (aantalX_ > 1) extra.reserve(static_cast<std::size_t>(n * (aantalX_ - 1)));
  // Each point line holds the x values, then y, then sigma. With AantalX 2, "1 2 3 0.5" means x 1,
  // second variable 2, y 3 and sigma 0.5.
  const std::size_t perRegel = static_cast<std::size_t>(aantalX_) + 2;
  while (static_cast<std::int64_t>(punten.size()) < n) {
    if (!volgende(regel))
      return weiger(std::to_string(n) + " points announced, " + std::to_string(punten.size()) + " found");
    // Blank lines between points are skipped and do not count towards n.
    if (IsBlanco(regel)) continue;
    Woorden(regel, woorden);
    if (woorden.size() != perRegel) return weiger(std::to_string(perRegel) + " numbers expected");
    double g[MaxParameters + 2];
    for (std::size_t k = 0; k < perRegel; ++k)
      if (!LeesReeelGetal(woorden[k], g[k])) return weiger("not a number: " + std::string(woorden[k]));
    TDataPunt p;
    p.X = g[0];
    p.Y = g[perRegel - 2];
    p.Sigma = g[perRegel - 1];
    // The negated test also refuses NaN.
    if (!(p.Sigma > 0)) return weiger("sigma must be positive");
    for (std::size_t k = 1; k + 2 < perRegel; ++k) extra.push_back(g[k]);
    punten.push_back(p);
  }
  // Trailing blank lines are allowed.
  while (volgende(regel))
    if (!IsBlanco(regel)) return weiger("more lines than the announced points");

  // w_i = (n / sum 1/sigma_j^2) / sigma_i^2: the weights average 1 in the harmonic sense.
  double somInvers = 0;
  for (const TDataPunt& p : punten) somInvers += 1.0 / (p.Sigma * p.Sigma);
  for (TDataPunt& p : punten) {
    // Example: sigmas 1 and 2 give somInvers 1.25 and factor 2/1.25 = 1.6, so the weights are 1.6
    // and 0.4, which sum to the point count.
    p.Gewicht = (static_cast<double>(punten.size()) / somInvers) / (p.Sigma * p.Sigma);
    if (!(p.Gewicht > 0) || !std::isfinite(p.Gewicht)) {
      Fout = "the sigmas span too wide a range for their weights";
      return false;
    }
  }

  // Members change only from here on, after every check has passed, so a refused file leaves the
  // fitter unchanged.
  punten_ = std::move(punten);
  xExtra_ = std::move(extra);
  Titel = std::string(titel);
  Achtervoegsel.clear();
  Fout.clear();
  YKleinst = YGrootst = 0;
  if (!punten_.empty()) {
    const auto [kl, gr] = std::minmax_element(punten_.begin(), punten_.end(),
                                              [](const TDataPunt& a, const TDataPunt& b) { return a.Y < b.Y; });
    YKleinst = kl->Y;
    YGrootst = gr->Y;
  }
  // DataGewijzigd runs before Glad and Bak, so derived caches already hold the new points.
  DataGewijzigd();
  Glad();
  Bak();
  return true;
}

bool TFitter::SchrijfParameters(const std::string& bestandsnaam) const {
  std::string uit;
  for (int j = 1; j <= aantalPar_; ++j) {
    const TFitParameter& q = par_[static_cast<std::size_t>(j)];
    uit += ReeelTekst(q.Waarde) + " " + ReeelTekst(q.Onder) + " " + ReeelTekst(q.Boven) + " " +
           (q.Actief ? "1" : "0") + "\n";
  }
  uit += ReeelTekst(WortelSPerPunt()) + "\n";
  std::string fout;
  return SchrijfBestandVeilig(bestandsnaam, uit, fout);
}

// --- The search. ---

double TFitter::BeginStap(int j, double v) const {
  const TFitParameter& q = par_[static_cast<std::size_t>(j)];
  const double ruimte = q.Boven - q.Onder;
  if (!(ruimte > 0)) return 0;
  const double d = Deler < 1 ? 1 : Deler;
  // The step is largest mid-range and shrinks towards either bound. Example: bounds ±100000, value
  // 0, Deler 100: 100000·100000/200000/100 = 500.
  const double s = (q.Boven - v) * (v - q.Onder) / ruimte / d;
  return std::isfinite(s) ? s : 0;
}

void TFitter::ZoekBegin(const TParameterWaarden& p) { zoek_ = p; }

double TFitter::ZoekGoedheid(int j, double delta) { return Goedheid(zoek_, j, delta); }

void TFitter::ZoekDrie(int j, double s, double& fm, double& f0, double& fp) {
  f0 = ZoekGoedheid(0, 0);
  fm = ZoekGoedheid(j, -s);
  fp = ZoekGoedheid(j, s);
}

void TFitter::ZoekZet(int j, double delta) { zoek_[static_cast<std::size_t>(j)] += delta; }

void TFitter::Itereer(int n) {
  // Checked first, so TeWeinig reflects the current counts even when n <= 0.
  if (AantalPunten() < AantalActief()) {
    TeWeinig = true;
    return;
  }
  TeWeinig = false;
  if (n <= 0) return;
  std::array<int, MaxParameters> actief;
  int na = 0;
  for (int j = 1; j <= aantalPar_; ++j)
    if (par_[static_cast<std::size_t>(j)].Actief) actief[static_cast<std::size_t>(na++)] = j;
  // Step sizes persist in par_ between calls, so the next Itereer continues with the last Newton
  // steps.
  auto stap = [&](int j) -> double& { return par_[static_cast<std::size_t>(j)].Stap; };

  TParameterWaarden p = Waarden();
  if (stappenNieuw_) {
    for (int a = 0; a < na; ++a) stap(actief[a]) = BeginStap(actief[a], p[actief[a]]);
    stappenNieuw_ = false;
  }
  TParameterWaarden b;
  for (int it = 0; it < n; ++it) {
    // 1-2. S0, then a Newton step for every active parameter in turn on the parabola through
    // the goodness at -s, 0 and +s; the step taken is the next step size.
    ZoekBegin(p);
    const double s0 = ZoekGoedheid(0, 0);
    for (int a = 0; a < na; ++a) {
      const int j = actief[a];
      double& s = stap(j);
      // A step that has become exactly 0 restarts from BeginStap at the parameter's current search
      // value.
      if (s == 0) s = BeginStap(j, zoek_[j]);
      double fm, f0, fp;
      ZoekDrie(j, s, fm, f0, fp);
      // c is the second difference; the vertex of the parabola through -s, 0 and +s lies at (fm -
      // fp)/(2c)·s. Example: f(x) = x² at x 3 with s 1 gives fm 4, f0 9, fp 16 and c 2, so the
      // step is -3, landing on 0.
      const double c = fp - 2 * f0 + fm;
      if (c == 0) continue;
      double nieuw = (fm - fp) / 2 / c * s;
      // On a downward parabola the vertex is a maximum, so the step is turned around to head away
      // from it.
      if (c < 0) nieuw = -nieuw;
      if (!std::isfinite(nieuw)) continue;
      s = nieuw;
      // The move changes zoek_ before the next parameter is probed, so later parameters see the
      // earlier moves.
      ZoekZet(j, nieuw);
    }
    // 3. S1, and the point B half a step back.
    p = zoek_;
    ZoekBegin(p);
    const double s1 = ZoekGoedheid(0, 0);
    b = p;
    // B lies half of each active parameter's current step back from the new point.
    for (int a = 0; a < na; ++a) b[actief[a]] = p[actief[a]] - stap(actief[a]) / 2;
    ZoekBegin(b);
    const double sh = ZoekGoedheid(0, 0);
    // B is the result unless the line search finds a point at least as good.
    p = b;
    // 4. A line search along the steps on the parabola through S0, Sh and S1, halving until it
    // is no worse than B.
    const double kromming = s0 + s1 - 2 * sh;
    if (kromming != 0 && std::isfinite(kromming) && std::isfinite(sh)) {
      // t counts whole steps from B and is halved after each try. Example: S0 10, S1 4 and Sh 5
      // give kromming 4, so the tries are at t 0.75, then 0.375, and so on.
      double t = (s0 - s1) / 2 / kromming;
      if (kromming < 0) t = -t;
      TParameterWaarden q = b;
      for (int k = 0; k < MaxLijnStappen && std::isfinite(t); ++k) {
        for (int a = 0; a < na; ++a) q[actief[a]] = b[actief[a]] + t * stap(actief[a]);
        ZoekBegin(q);
        const double sq = ZoekGoedheid(0, 0);
        t /= 2;
        if (sq <= sh) {
          p = q;
          break;
        }
      }
    }
    // 5. Bounds.
    for (int a = 0; a < na; ++a) par_[static_cast<std::size_t>(actief[a])].Waarde = p[actief[a]];
    Begrens();
    p = Waarden();
  }
  Iteraties += n;
}

double TFitter::Goedheid(const TParameterWaarden& p, int j, double delta) const {
  TParameterWaarden q = p;
  // An out-of-range j leaves the values unchanged instead of indexing outside the array.
  if (j > 0 && j <= MaxParameters) q[static_cast<std::size_t>(j)] += delta;
  double som = 0;
  const int n = AantalPunten();
  for (int i = 0; i < n; ++i) {
    const TDataPunt& d = punten_[static_cast<std::size_t>(i)];
    // Points without a positive weight do not contribute.
    if (!(d.Gewicht > 0)) continue;
    const double r = d.Y - Functie(i, q);
    const double t = d.Gewicht * r * r;
    // Robust mode sums the squares of the weighted squared residuals and takes the root at the
    // end.
    som += Robuust ? t * t : t;
  }
  return Robuust ? std::sqrt(som) : som;
}

double TFitter::WortelSPerPunt() const {
  if (punten_.empty()) return 0;
  return std::sqrt(Goedheid()) / AantalPunten();
}

void TFitter::Schud() {
  // Without an explicit ZetZaad, the clock seeds the generator once; later calls continue the same
  // sequence.
  if (!gezaaid_) ZetZaad(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  const std::uint64_t n = punten_.size();
  if (n > 0) {
    // Uniform in 0..n-1 without the bias of a plain remainder: draws below 2^64 mod n are thrown
    // away, so that every remainder is equally often possible.
    const std::uint64_t onder = (0 - n) % n;
    auto trek = [&]() {
      std::uint64_t r;
      do r = toeval_(); while (r < onder);
      return static_cast<std::size_t>(r % n);
    };
    // Both draws may pick the same point; that swap then changes nothing.
    for (std::uint64_t k = 0; k < n; ++k) {
      TDataPunt& a = punten_[trek()];
      TDataPunt& b = punten_[trek()];
      std::swap(a.Y, b.Y);
      std::swap(a.Sigma, b.Sigma);
      std::swap(a.Gewicht, b.Gewicht);
    }
  }
  Achtervoegsel = SchudAchtervoegsel;
  Glad();
  Bak();
  Iteraties = 0;
}

void TFitter::ZetZaad(std::uint64_t zaad) {
  toeval_.seed(zaad);
  gezaaid_ = true;
}

void TFitter::TeWeinigData(int code) {
  if (code == 1) Meldingen().Melding(Vertaal("Opgelet"), TeWeinigDataTekst, "");
}

// --- Access. ---

double TFitter::XWaarde(int i, int n) const {
  if (n <= 1) return punten_[static_cast<std::size_t>(i)].X;
  // Numbers above AantalX give 0.
  if (n > aantalX_) return 0;
  // Extra variables are stored point by point: with AantalX 3, the third variable of point 2 is at
  // 2·2 + 1 = 5.
  return xExtra_[static_cast<std::size_t>(i) * static_cast<std::size_t>(aantalX_ - 1) +
                 static_cast<std::size_t>(n - 2)];
}

const TParameterWaarden& TFitter::Waarden() const {
  // Returns a reference to the shared waarden_, so the next call overwrites what an earlier caller
  // still holds.
  waarden_[0] = 0;
  for (int j = 1; j <= MaxParameters; ++j) waarden_[static_cast<std::size_t>(j)] = par_[static_cast<std::size_t>(j)].Waarde;
  return waarden_;
}

void TFitter::ZetWaarde(int j, double w) {
  if (j >= 1 && j <= MaxParameters) par_[static_cast<std::size_t>(j)].Waarde = w;
}

}  // namespace orvan
