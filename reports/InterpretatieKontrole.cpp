#include "reports/InterpretatieKontrole.h"

#include <map>

#include "horoscope/THoroskoop.h"
#include "reports/InterpretatieBestand.h"
#include "reports/VoorwaardeEvaluator.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

class TKontrole {
 public:
  explicit TKontrole(const std::vector<std::string>& regels)
      : regels_(regels), kaart_(SoortNatal), ev_(kaart_, kaart_, variabelen_) {
    ev_.AlleenSyntax = true;
    for (std::size_t i = 1; i < regels_.size(); ++i) {
      const std::string r = SnoeiRegel(regels_[i]);
      // A jump from the top finds the first line of its label.
      if (r.size() > 1 && r[0] == ':') labels_.emplace(r.substr(1), static_cast<int>(i + 1));
    }
  }

  const std::vector<TVoorwaardeBlok>& Blokken() const { return blokken_; }

  std::vector<TKontroleMelding> Voer() {
    while (Volgende()) {
      Sprong(regel_);
      if (regel_.empty() || regel_[0] == ':' || regel_[0] == '\\' || regel_.rfind("->", 0) == 0)
        continue;
      if (regel_[0] == '#') {
        Meld(IntFoutHekje);
      } else if (regel_[0] == '[') {
        Tekst(']', nummer_);
      } else {
        Blok();
      }
    }
    return meldingen_;
  }

 private:
  void Meld(int kode) { meldingen_.push_back({nummer_, kode, regel_}); }

  // The next line, comments skipped; false at the end of the file.
  bool Volgende() {
    for (;;) {
      if (i_ >= regels_.size()) return false;
      regel_ = SnoeiRegel(regels_[i_++]);
      nummer_ = static_cast<int>(i_);
      if (regel_ != "{") return true;
      while (i_ < regels_.size() && SnoeiRegel(regels_[i_]).rfind('}', 0) != 0) ++i_;
      if (i_ < regels_.size()) ++i_;
    }
  }

  // A jump in a line: a label the file lacks is reported, and a return to the top that leads
  // to this line again.
  void Sprong(std::string r) {
    const bool terug = !r.empty() && r[0] == '\\';
    if (terug) r.erase(0, 1);
    if (r.rfind("->", 0) != 0) {
      if (terug) Meld(IntFoutLusMogelijk);
      return;
    }
    std::string label = r.substr(2);
    label.erase(0, std::min(label.size(), label.find_first_not_of(' ')));
    const auto doel = labels_.find(label);
    if (doel == labels_.end())
      Meld(IntFoutLabel);
    else if (terug && doel->second < nummer_)
      Meld(IntFoutLusMogelijk);
  }

  // Text lines up to a line starting with `einde`; false when the file ends first.
  bool Tekst(char einde, int begin) {
    while (Volgende()) {
      if (!regel_.empty() && regel_[0] == einde) return true;
      if (!regel_.empty() && regel_[0] == '%') {
        TVariabeleRegel v;
        if (!LeesVariabeleRegel(regel_, v)) Meld(IntFoutSyntax);
      }
    }
    EindeFout(begin);
    return false;
  }

  void EindeFout(int begin) {
    regel_ = SnoeiRegel(regels_[static_cast<std::size_t>(begin) - 1]);
    nummer_ = static_cast<int>(regels_.size());
    meldingen_.push_back({nummer_, IntFoutEinde, regel_});
  }

  void Blok() {
    const int begin = nummer_;
    blokken_.push_back({begin, {}, false, false});
    TVoorwaardeBlok& blok = blokken_.back();
    do {
      bool fout = false;
      // An empty line among the conditions is an alternative too, and always holds in a run.
      blok.Voorwaarden.push_back(regel_);
      if (regel_.find('%') != std::string::npos) blok.MetVariabelen = true;
      ev_.Voorwaarde(regel_, fout);
      blok.Fout = blok.Fout || fout;
      if (fout) Meld(IntFoutSyntax);
      if (!fout && !ev_.OnbekendeAspekten.empty()) Meld(IntFoutAspekt);
      ev_.OnbekendeAspekten.clear();
      if (!Volgende()) {
        blok.Fout = true;
        EindeFout(begin);
        return;
      }
    } while (regel_.empty() || regel_[0] != '#');
    if (!Tekst('#', begin)) return;
    if (regel_.size() > 3) Sprong(regel_.substr(1));
  }

 public:
  static constexpr int IntFoutLabel = 5;
  static constexpr int IntFoutAspekt = 6;
  static constexpr int IntFoutLusMogelijk = 7;

 private:
  const std::vector<std::string>& regels_;
  THoroskoop kaart_;
  TIntVarLijst variabelen_;
  TVoorwaardeEvaluator ev_;
  std::map<std::string, int> labels_;   // label, line number of its first line
  std::vector<TVoorwaardeBlok> blokken_;
  std::vector<TKontroleMelding> meldingen_;
  std::size_t i_ = 1;
  int nummer_ = 1;
  std::string regel_;
};

}  // namespace

const char* IntFoutUitlegSleutel(int kode) {
  static const char* const sleutels[] = {
      TaalSleutel("IntFoutUitleg1"), TaalSleutel("IntFoutUitleg2"), TaalSleutel("IntFoutUitleg3"),
      TaalSleutel("IntFoutUitleg4"), TaalSleutel("IntFoutUitleg5"), TaalSleutel("IntFoutUitleg6"),
      TaalSleutel("IntFoutUitleg7")};
  return kode >= 1 && kode <= 7 ? sleutels[kode - 1] : sleutels[2];
}

std::vector<TKontroleMelding> KontroleerInterpretatie(const std::vector<std::string>& regels) {
  TKontrole k(regels);
  return k.Voer();
}

std::vector<TVoorwaardeBlok> VoorwaardeBlokken(const std::vector<std::string>& regels) {
  TKontrole k(regels);
  k.Voer();
  return k.Blokken();
}

}  // namespace orvan
