#pragma once
// What the three cashier dialogs share: the captions the read dialogs give the meanings of a
// cashier record, the field of each meaning and permission slot on each model (looked up in the
// catalogue), and the report kinds in the words of the dialogs.
//
//     kasjerzy::TekstListy(16)      // "16 - raport czytający kasjerów"   (the program's list)
//     kasjerzy::OpisRaportu(1)      // "1 – raport dobowy"                (a loaded code)
//     kasjerzy::OpisKrotki(26, kasjerzy::Forma::Kasowanie)  // "26 – z. raportów"
//     kasjerzy::KodRaportu("7 - raport zerujący rabatów")   // 7; 0 for any other text
//     bazy::PolaModeli p = kasjerzy::PolaZnaczenia(kasjerzy::Znaczenie::Utarg);   // 15, 15, 17, -, -, -, -
#include <QString>
#include <array>
#include <string>

#include "register_ui/databases/label_map.h"
#include "velmira/db_catalogue.h"

namespace kasjerzy {

// Permission slots a record may hold; the program dialog edits the first five.
inline constexpr int kLiczbaUprawnien = 10;
inline constexpr int kEdytowaneUprawnienia = 5;

// What the read dialogs show beside each caption, in the order they show it.
enum class Znaczenie {
    Numer, Nazwa, Haslo, RabatyZBazy, RabatyZReki,
    LiczbaAnulacji, LiczbaStorno, ObrotKasjera, KwotaPrzyjec, KwotaZwrotow, KwotaAnulacji, KwotaStorno,
    Wplaty, Wyplaty, ObrotGotowka,
    ObrotFP1, ObrotFP2, ObrotFP3, ObrotFP4, ObrotFP5, ObrotFP6, ObrotFP7, ObrotFP8,
    Utarg, KwotaRabatuZReki, KwotaNarzutuZReki,
    RabNarz1, RabNarz2, RabNarz3, RabNarz4, RabNarz5, RabNarz6, RabNarz7, RabNarz8,
    ObrotZParkingu, LiczbaParagonow, CzasPracy, LiczbaKwitow,
};
inline constexpr int kLiczbaZnaczen = static_cast<int>(Znaczenie::LiczbaKwitow) + 1;
// The caption the read dialogs give it ("KWOTA RAB. / NARZ. 3").
QString Podpis(Znaczenie z);
// Its field on each model code 1..7: bazy::kBez where the cashier record has none (and on model
// 4, which keeps drivers).
bazy::PolaModeli PolaZnaczenia(Znaczenie z);
// Field of permission slot k (1..5) on each model: bazy::kBez where the record has no such slot.
bazy::PolaModeli PolaUprawnienia(int k);

// The report kinds. A code outside 0..31 has "" in every form.
QString TekstListy(int kod);   // the program dialog's list: "1 - raport dobowy"
QString OpisRaportu(int kod);  // a loaded code in the program dialog: en dash up to 26, else the list text
enum class Forma { Odczyt, Kasowanie };
QString OpisKrotki(int kod, Forma forma);  // the read and delete dialogs: "1 – r. dobowy"
// The code of the list text equal to the text, 0 when none is.
int KodRaportu(const QString& tekst);

}  // namespace kasjerzy

// The report codes of the permission slots 1..10 as the program dialog last loaded or chose
// them; kept between its showings.
extern std::array<int, kasjerzy::kLiczbaUprawnien> RaportyKasjera;
