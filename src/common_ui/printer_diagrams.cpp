/*
 * Fills the printer diagram window with four links that all draw the same PC-to-printer cable;
 * only the captions, which become the picture titles, differ.
 */
#include "common_ui/printer_diagrams.h"

formy::OknoGlobalne<TForm17> Form17;

namespace {
// Adapts KabelKomputera to the one-argument form that LaczeSchematu takes, with the device end
// named "Drukarka".
schematy::Opis KabelDrukarki(const QString& tytul) { return schematy::KabelKomputera(tytul, "Drukarka"); }
}  // namespace

TForm17::TForm17()
    : OknoSchematow("Form17", {
          {"Label2", "Kabel łączący komputer  z drukarkami KORVAN VELMIRA", "Image2", KabelDrukarki},
          {"Label5", "Kabel łączący komputer  z drukarkami KORVAN VELMIRA JX", "Image5", KabelDrukarki},
          {"Label3", "Kabel łączący komputer  z drukarkami QX41", "Image3", KabelDrukarki},
          {"Label4", "Kabel łączący komputer  z drukarkami ZUNO", "Image4", KabelDrukarki},
      }) {}
