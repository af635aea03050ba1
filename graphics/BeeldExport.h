#pragma once
// Rendering a drawing object into files and onto a printer page, headless: the same Teken at the
// size of the target. The save dialog and the print dialog of the output window use these; so does
// orvan-cli wheel.

#include <QRect>
#include <string>

namespace orvan {

class TTekenObjekt;

// The formats a picture can be saved in, by the name's extension (compared in upper case).
// ".jpg" and ".jpeg" are JPEG; a name without one of these extensions is of no kind (Geen).
enum class TBeeldSoort { Geen, Bmp, Gif, Png, Svg, Pdf, Jpg };
TBeeldSoort SoortVanNaam(const std::string& naam);

// Draws `tekening` on a background of AchtergrondKleur into (0, 0, breedte, hoogte) and saves it
// under `naam` in the format of its extension: BMP, PNG and JPEG as images, GIF through giflib
// with a palette that keeps the chart's own colours, SVG as vector paths (each glyph outline
// written once, graphics/SvgSchrijver.h), PDF as one A4 vector page holding the picture scaled to
// fit. Every file is made in memory and written whole (shell/VeiligSchrijven.h), created as any
// file the user saves (the permissions the umask leaves). A name of no kind saves nothing: false
// with the message "OnbekendBeeldType" in `fout`; false with a message also when the file cannot
// be written, and then no file is left behind.
bool BewaarTekeningAls(TTekenObjekt& tekening, const std::string& naam, int breedte, int hoogte,
                       std::string& fout);

// The drawing rectangle on a printer page of breedte × hoogte device pixels, for margins in per
// mille stated for the sheet in portrait position. In landscape the margins turn with the sheet:
// the bottom margin becomes the left one and the left margin the top one.
QRect AfdrukRechthoek(int breedte, int hoogte, int links, int boven, int rechts, int onder,
                      bool landscape);

}  // namespace orvan
