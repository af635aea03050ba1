/*
 * Builds a fixed chart palette from the settings and the aspect table, maps an image onto it, and
 * writes the indexed rows into a byte array through giflib's write callback. MaakGif rebuilds the
 * palette on each call, so the palette's order follows the settings at that moment. The GIF colour
 * map is padded to a power of two.
 */
#include "graphics/GifSchrijver.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan {

namespace {

void Voeg(QVector<QRgb>& palet, QRgb kleur) {
  // Alpha is forced opaque, so the same colour is never added twice with different alpha. Colours
  // past 256 are dropped, so the cube and the grey steps fill only the room that is left.
  kleur |= 0xFF000000u;
  if (palet.size() < 256 && !palet.contains(kleur)) palet.push_back(kleur);
}

QRgb Van(TKleur k) { return qRgb(KleurRood(k), KleurGroen(k), KleurBlauw(k)); }

}  // namespace

QVector<QRgb> GrafiekPalet() {
  QVector<QRgb> palet;
  Voeg(palet, qRgb(0, 0, 0));
  Voeg(palet, qRgb(255, 255, 255));
  Voeg(palet, qRgb(254, 254, 254));
  const TKleuren& k = Instellingen.Kleuren;
  for (TKleur c : {k.Planeten, k.Cirkel, k.Huizen, k.BuitenCirkel}) Voeg(palet, Van(c));
  for (int i = 1; i <= 4; ++i) Voeg(palet, Van(k.Element[i]));
  for (int i = 1; i <= 25; ++i) Voeg(palet, Van(k.Pla[i]));
  for (int i = 1; i <= AantalAspekten; ++i)
    Voeg(palet, qRgb(Aspekten[i].Rood, Aspekten[i].Groen, Aspekten[i].Blauw));
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) Voeg(palet, qRgb(r * 51, g * 51, b * 51));
  for (int grijs = 8; grijs < 256; grijs += 8) Voeg(palet, qRgb(grijs, grijs, grijs));
  return palet;
}

namespace {

// This is giflib's write callback. UserData is the QByteArray given to EGifOpen, and returning the
// count reports that every byte was taken.
int VoegToe(GifFileType* gif, const GifByteType* bytes, int aantal) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), aantal);
  return aantal;
}

}  // namespace

bool MaakGif(const QImage& beeld, QByteArray& uit, std::string& fout) {
  const QVector<QRgb> palet = GrafiekPalet();
  const QImage index = beeld.convertToFormat(QImage::Format_RGB32)
                           .convertToFormat(QImage::Format_Indexed8, palet,
                                            Qt::ThresholdDither | Qt::AvoidDither);
  uit.clear();
  int fouten = 0;
  GifFileType* gif = EGifOpen(&uit, VoegToe, &fouten);
  if (!gif) {
    fout = GifErrorString(fouten);
    return false;
  }
  // The colour map size must be a power of two.
  int bits = 1;
  while ((1 << bits) < index.colorCount()) ++bits;
  std::vector<GifColorType> kleuren(static_cast<std::size_t>(1) << bits);
  for (int i = 0; i < index.colorCount(); ++i) {
    const QRgb c = index.color(i);
    kleuren[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(c)),
                                            static_cast<GifByteType>(qGreen(c)),
                                            static_cast<GifByteType>(qBlue(c))};
  }
  ColorMapObject* kaart = GifMakeMapObject(1 << bits, kleuren.data());
  bool goed = kaart && EGifPutScreenDesc(gif, index.width(), index.height(), bits, 0, kaart) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, index.width(), index.height(), false, nullptr) == GIF_OK;
  for (int y = 0; goed && y < index.height(); ++y) {
    std::vector<GifPixelType> regel(index.constScanLine(y), index.constScanLine(y) + index.width());
    goed = EGifPutLine(gif, regel.data(), index.width()) == GIF_OK;
  }
  // The error code is read before EGifCloseFile frees gif. The close's own code is reported only
  // when no earlier error was recorded.
  const int foutKode = gif->Error;
  if (kaart) GifFreeMapObject(kaart);
  if (EGifCloseFile(gif, &fouten) != GIF_OK) goed = false;
  if (!goed) fout = GifErrorString(foutKode ? foutKode : fouten);
  return goed;
}

}  // namespace orvan
