/*
 * Reads goods records by number and shows them on value labels, and holds the read steps that the
 * read and delete dialogs share. Mapa ties each label to the current model's member of the same
 * meaning. Czytaj reads with errors shown and resets the labels when the read fails. PokazTowar
 * fills the mapped labels, then fills the package, group and date labels by hand from name
 * lookups. TForm29 proposes the first record's number when shown; after each read it puts the next
 * record's number into Edit1, so that repeated reads walk the whole database.
 */
#include "register_ui/databases/goods_read_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/port.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm29> Form29;

using towary::Czlon;

// The number label is added only when the dialog supplies one (e.numer set). A map built with no
// number label has no number entry at all.
bazy::MapaEtykiet OknoOdczytuTowaru::Mapa(const EtykietyTowaru& e) {
    bazy::MapaEtykiet m{
        {e.nazwa, towary::PolaModeli(Czlon::Nazwa)},
        {e.kod, towary::PolaModeli(Czlon::KodKreskowy)},
        {e.cena, towary::PolaModeli(Czlon::Cena)},
        {e.sztywna, towary::PolaModeli(Czlon::Sztywna), bazy::TAKNIE},
        {e.calkowita, towary::PolaModeli(Czlon::Calkowita), bazy::TAKNIE},
        {e.stawka, towary::PolaModeli(Czlon::Stawka)},
        {e.ilosc, towary::PolaModeli(Czlon::Ilosc)},
        {e.wartosc, towary::PolaModeli(Czlon::Wartosc)},
        // Filled by hand after the map; here so that a reset clears them.
        {e.opakowanie, bazy::kBez},
        {e.grupa, bazy::kBez},
        {e.data, bazy::kBez},
    };
    if (e.numer) m.Dodaj({e.numer, towary::PolaModeli(Czlon::Numer)});
    return m;
}

std::int32_t OknoOdczytuTowaru::Czytaj(int n) {
    // Any nonzero result is a failed read. The labels are reset and focus moves to the close
    // button, and the result still goes back to the caller unchanged.
    const std::int32_t w = OdczytRekorduTowaru(true, n, ModelKasy.TypKasy);
    if (w != 0) {
        Etykiety().Resetuj();
        BitBtn1->setFocus(Qt::OtherFocusReason);
    }
    return w;
}

int OknoOdczytuTowaru::NumerDoKasowania(int n) {
    // The number the register gave the record read (a typed 0 read the first record).
    const std::string numer = towary::Wartosc(Czlon::Numer);
    bool ok = false;
    // If the Numer member does not parse as an integer, for example when it is empty, ok stays
    // false and the typed number n is deleted instead.
    const int v = QString::fromStdString(numer).toInt(&ok);
    return ok ? v : n;
}

namespace {
// "number - name" of the package or goods group the record names; "number - <brak>" when the
// register has no such record; "---" when it did not answer (nothing is known of the name).
QString NumerINazwa(std::uint8_t baza, const std::string& numer, const char* brak) {
    const auto n = towary::NazwaZBazy(baza, formy::Calkowita(formy::DoQt(numer)));
    // When the register does not answer, only "---" is shown, not even the number. For numer "12"
    // with no such package the result is "12 - Brak opakowania.".
    if (n.odczyt == bazy::Odczyt::Cisza) return QStringLiteral("---");
    return formy::DoQt(numer + " - ") + (n.odczyt == bazy::Odczyt::Jest ? formy::DoQt(n.nazwa) : QString::fromUtf8(brak));
}
}  // namespace

bool OknoOdczytuTowaru::PokazTowar() {
    const std::string opakowanie = towary::Wartosc(Czlon::Opakowanie);
    // A record with an empty package member is not shown at all: the labels stay as they were and
    // the caller gets false.
    if (opakowanie.empty()) return false;
    Etykiety().Pokaz(towary::Rekord());
    e_.opakowanie->setText(NumerINazwa(kv::baza::kOpakowania, opakowanie, "Brak opakowania."));
    // Only models for which ZDataIGrupa holds have a group and a last-sale date; on other models
    // this code does not fill those labels.
    if (towary::ZDataIGrupa(ModelKasy.TypKasy)) {
        e_.grupa->setText(NumerINazwa(kv::baza::kGrupyTowarowe, towary::Wartosc(Czlon::Grupa), "Brak grupy towarowej."));
        // The year member is prefixed with "20", so Rok "YY", Miesiac "MM" and Dzien "DD" show as
        // "20YY/MM/DD".
        e_.data->setText(formy::DoQt("20" + towary::Wartosc(Czlon::Rok) + "/" + towary::Wartosc(Czlon::Miesiac) + "/" +
                                     towary::Wartosc(Czlon::Dzien)));
    }
    return true;
}

bool OknoOdczytuTowaru::PierwszyDoNumeru() {
    // Reading record 0 quietly gives the first record. Its Numer member, the number the register
    // holds for it, goes into the number edit.
    if (towary::CzytajCicho(0) != bazy::Odczyt::Jest) return false;
    Opis().numer->setText(formy::DoQt(towary::Wartosc(Czlon::Numer)));
    return true;
}

TForm29::TForm29()
    : OknoOdczytuTowaru({"Form29", "", "BAZA TOWARÓW  ( ODCZYT )", {480, 520}},
                        {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    // Rows are laid out from the top down; Pomin leaves one empty row between the number edit and
    // the value rows.
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 28, .podpis = 180, .pole = 220});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .tekst = "1", .szerokosc = 70});
    w.Pomin();
    Label12 = w.Wartosc("Label3", "Label12", "NAZWA TOWARU");
    Label13 = w.Wartosc("Label4", "Label13", "KOD KRESKOWY");
    Label14 = w.Wartosc("Label5", "Label14", "CENA");
    Label15 = w.Wartosc("Label6", "Label15", "SZTYWNA");
    Label16 = w.Wartosc("Label7", "Label16", QString::fromUtf8("CAŁKOWITA"));
    Label17 = w.Wartosc("Label8", "Label17", "OPAKOWANIE");
    Label18 = w.Wartosc("Label9", "Label18", "STAWKA");
    Label19 = w.Wartosc("Label10", "Label19", QString::fromUtf8("ILOŚĆ"));
    Label20 = w.Wartosc("Label11", "Label20", QString::fromUtf8("WARTOŚĆ"));
    Label25 = w.Wartosc("Label23", "Label25", "NR. GRUPY TOW.");
    Label26 = w.Wartosc("Label24", "Label26", "DATA OST. SPRZED.");
    Label22 = w.Wartosc("Label21", "Label22", "NUMER REKORDU");
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 520 - 44, 120, 28}, "CZYTAJ");
    // The order here must follow the field order of EtykietyTowaru: Label22 lands in numer, which
    // gives this dialog the number label that the map adds.
    e_ = {Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label25, Label26, Label22};
    // Mapa reads the label pointers, so e_ must be filled before this call.
    Numer({.numer = Edit1, .czytaj = BitBtn2, .etykiety = Mapa(e_), .polityka = towary::kBezKasyNicSieNieDzieje});
    // Pressing Enter in the number edit reads at once.
    formy::PrzyEnter(Edit1, [this] { BitBtn2Click(); });
}

void TForm29::FormShow() {
    Edit1->setFocus(Qt::OtherFocusReason);
    Etykiety().Resetuj();
    // Labels are reset before the register check, so a register that does not answer still leaves
    // them cleared.
    if (!SprawdzKase()) return;
    // When no first record reads, the labels are cleared again and focus goes to the close button.
    if (!PierwszyDoNumeru()) {
        Etykiety().Resetuj();
        BitBtn1->setFocus(Qt::OtherFocusReason);
    }
}

void TForm29::Przeczytany(int) {
    // The walk step below runs even when PokazTowar returns false for a record that has no package
    // member.
    PokazTowar();
    // The walk: the next record, or the first one again after the last.
    const std::string nastepny = towary::Wartosc(Czlon::Nastepny);
    if (nastepny == "0")
        PierwszyDoNumeru();
    else
        Edit1->setText(formy::DoQt(nastepny));
    Edit1->setFocus(Qt::OtherFocusReason);
}
