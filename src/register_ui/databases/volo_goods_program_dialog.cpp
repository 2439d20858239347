#include "register_ui/databases/volo_goods_program_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm51> Form51;

namespace {
using towary::Czlon;
constexpr std::uint32_t clSilver = 0xC0C0C0;
constexpr QSize kTlo{500, 420};
}  // namespace

TForm51::TForm51()
    : OknoBazy({"Form51", "", "BAZA TOWARÓW  ( PROGRAMOWANIE )", kTlo},
               {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 30, .podpis = 180, .pole = 150});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .szerokosc = 70});
    w.Pole("Label3", KV(Edit2), "NAZWA TOWARU", {.maks = 18, .szerokosc = 220});
    w.Pole("Label4", KV(Edit3), "NUMER W BAZIE TOW.", {.maks = 3, .szerokosc = 50});
    w.Lista("Label5", KV(ComboBox2), "STAWKA", true, {"A", "B", "C", "D", "E", "F", "G"}, {.szerokosc = 60});
    w.Pole("Label6", KV(Edit4), "CENA", {.tekst = "00,00"});
    w.Pole("Label7", KV(Edit5), QString::fromUtf8("ILOŚĆ"), {.tekst = "00,000"});
    w.Pole("Label8", KV(Edit6), QString::fromUtf8("WARTOŚĆ"), {.tekst = "00,00", .wlaczone = false});
    formy::UstawKolorTekstu(w.OstatniPodpis(), clSilver);
    w.Pole("Label9", KV(Edit7), QString::fromUtf8("ILOŚĆ SPRZEDANA"), {.tekst = "00,000", .wlaczone = false});
    formy::UstawKolorTekstu(w.OstatniPodpis(), clSilver);
    ComboBox2->setEditText("");
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, kTlo.height() - 44, 120, 28}, "PROGRAMUJ");
    formy::PrzyWyjsciu(Edit1, [this] { Edit1Exit(); });
    formy::Obsluz(BitBtn2, [this] { BitBtn2Click(); });
}

void TForm51::Otworz() {}

formy::Wiazanie TForm51::Pola() const {
    const auto f = [](Czlon c) { return static_cast<std::size_t>(towary::Pole(c, 4)); };
    return {{Edit2, f(Czlon::Nazwa)},          {Edit3, f(Czlon::NumerWBazie)}, {ComboBox2, f(Czlon::Stawka)},
            {Edit4, f(Czlon::Cena), "00,00"},  {Edit5, f(Czlon::Ilosc), "00,000"},
            {Edit6, f(Czlon::Wartosc), "00,00"}, {Edit7, f(Czlon::IloscSprzedana), "00,000"}};
}

void TForm51::Resetuj() { Pola().Domyslne(); }

void TForm51::FormShow() {
    wczytanie_.Zapomnij();
    Edit1->setFocus(Qt::OtherFocusReason);
    Resetuj();
    if (!SprawdzKase()) return;
    StanBazyKasy(1);
    Edit1->setText(WolnyRekord.StanRekordu() == "0" ? formy::DoQt(WolnyRekord.WolnyNumer()) : QStringLiteral("1"));
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm51::Edit1Exit() {
    if (!wczytanie_.Wczytac()) return;  // the same number, typed into since it was loaded
    if (!SprawdzKase()) {
        Edit1->setFocus(Qt::OtherFocusReason);
        close();
        return;
    }
    const int n = Edit1->text().isEmpty() ? 1 : formy::Calkowita(Edit1);
    switch (towary::CzytajCicho(n)) {
        case bazy::Odczyt::Jest:
            Pola().ZRekordu(towary::Rekord(4));
            Edit1->setText(formy::DoQt(towary::Wartosc(Czlon::Numer)));
            wczytanie_.Wczytano(Edit1);
            break;
        case bazy::Odczyt::Brak:
            Resetuj();
            wczytanie_.Wczytano(Edit1);
            break;
        // Whether the number is free is not known: what was loaded stays.
        case bazy::Odczyt::Cisza: ZglosCisze(); break;
    }
}

void TForm51::BitBtn2Click() {
    if (!SprawdzKase()) return;
    if (!towary::StawkaDoWyslania(ComboBox2->currentText())) return;
    StanBazyKasy(formy::Calkowita(Edit1));
    if (WolnyRekord.StanRekordu() == "1") {
        Edit6->setText("00,00");
        Edit7->setText("00,000");
    }
    auto rekord = towary::Rekord(4);
    bazy::KopiaRekordu kopia(rekord);
    Pola().DoRekordu(rekord);
    rekord[static_cast<std::size_t>(towary::Pole(Czlon::Numer, 4))] = formy::ZQt(Edit1->text());
    rekord[static_cast<std::size_t>(towary::Pole(Czlon::Nastepny, 4))] = "";
    if (KasaWriteDbRecord(true, towary::kBazaTowarow, ModelKasy.TypKasy) != 0) {
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    kopia.Zapisany();
    wczytanie_.Zapomnij();
    StanBazyKasy(1);
    Edit1->setText(formy::DoQt(WolnyRekord.WolnyNumer()));
    Edit1->setFocus(Qt::OtherFocusReason);
    Resetuj();
}
