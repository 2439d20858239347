#include "register_ui/databases/goods_delete_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm27> Form27;

using towary::Czlon;

namespace {
constexpr QSize kTlo{480, 500};
}

TForm27::TForm27()
    : OknoOdczytuTowaru({"Form27", "", "BAZA TOWARÓW  ( KASOWANIE )", kTlo},
                        {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 28, .podpis = 180, .pole = 220});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .tekst = "1", .szerokosc = 70});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, kTlo.height() - 44, 120, 28}, "CZYTAJ");
    Numer(towary::OpisKasowania(Edit1, BitBtn2, kTlo));
    // The record is shown in the box, which covers the dialog while it asks.
    formy::Wiersze p(PytanieKasowania(), {.x = 40, .y = 62, .krok = 28, .podpis = 180, .pole = 220});
    Label12 = p.Wartosc("Label3", "Label12", "NAZWA TOWARU");
    Label13 = p.Wartosc("Label4", "Label13", "KOD KRESKOWY");
    Label14 = p.Wartosc("Label5", "Label14", "CENA");
    Label15 = p.Wartosc("Label6", "Label15", "SZTYWNA");
    Label16 = p.Wartosc("Label7", "Label16", QString::fromUtf8("CAŁKOWITA"));
    Label17 = p.Wartosc("Label8", "Label17", "OPAKOWANIE");
    Label18 = p.Wartosc("Label9", "Label18", "STAWKA");
    Label19 = p.Wartosc("Label10", "Label19", QString::fromUtf8("ILOŚĆ"));
    Label20 = p.Wartosc("Label11", "Label20", QString::fromUtf8("WARTOŚĆ"));
    Label24 = p.Wartosc("Label21", "Label24", "NR. GRUPY TOW.");
    Label25 = p.Wartosc("Label22", "Label25", "DATA OST. SPRZED.");
    e_ = {Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label24, Label25};
    Etykiety() = Mapa(e_);
}

void TForm27::FormShow() {
    Edit1->setFocus(Qt::OtherFocusReason);
    if (SprawdzKase() && PierwszyDoNumeru()) Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm27::Przeczytany(int) {
    // With no package member nothing changes; the box asks all the same.
    if (PokazTowar()) Edit1->setText(formy::DoQt(towary::Wartosc(Czlon::Numer)));
}

void TForm27::PoKasowaniu() {
    // Only a count the register sends now says the database is empty: one left by an earlier
    // reading (goods programmed since, or another register) must not close the dialog.
    if (OdczytajInformacjeKasy() == kv::WynikWymiany::Odpowiedz && StatusKasy[13] == "0") {
        PytanieKasowania()->hide();
        PokazBlad("\nBrak rekordów w bazie towarowej."_w, "");
        close();
        return;
    }
    PingKasy();
    if (towary::PauzaPoKasowaniu()) PierwszyDoNumeru();
    Etykiety().Resetuj();
    Edit1->setFocus(Qt::OtherFocusReason);
}
