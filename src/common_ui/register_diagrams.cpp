/*
 * Builds the cash-register diagram window from a table of five rows, each a label, its caption, an
 * image and a diagram maker.
 */
#include "common_ui/register_diagrams.h"

formy::OknoGlobalne<TForm25> Form25;

namespace {
// Each adapter binds the maker's extra argument, such as the register name, leaving the single
// title parameter that the table's makers take.
schematy::Opis KabelKasy(const QString& tytul) { return schematy::KabelKomputera(tytul, "Kasa"); }
schematy::Opis KasaModem(const QString& tytul) { return schematy::KabelKasaModem(tytul); }
schematy::Opis Gravent(const QString& tytul) { return schematy::ZlaczaKasy(tytul, "GRAVENT"); }
schematy::Opis Qrt(const QString& tytul) { return schematy::ZlaczaKasy(tytul, "QRT"); }
schematy::Opis Lirso(const QString& tytul) { return schematy::ZlaczaKasy(tytul, "LIRSO"); }
}  // namespace

TForm25::TForm25()
    : OknoSchematow("Form25", {
          {"Label2", "Kabel łączący komputer z kasami KORVAN", "Image2", KabelKasy},
          {"Label3", "Kabel kasa-modem", "Image3", KasaModem},
          {"Label4", "Opis złącz w kasie GRAVENT", "Image4", Gravent},
          {"Label5", "Opis złącz w kasie QRT", "Image5", Qrt},
          {"Label6", "Opis złącz w kasie LIRSO", "Image6", Lirso},
      }) {}
