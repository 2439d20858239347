/*
 * Shows what a cash register reports of itself, with its totals and VAT rates, as caption and
 * value label pairs. The constructor lays out a left column of register information and a right
 * column of totals above rates, with "-----" in every value. Otworz runs before each modal
 * showing. It reads from the register only when it answered, then fills each group from its record
 * or with dashes. The goods-group and parking-ticket rows are enabled by the model code and are
 * filled only when enabled.
 */
#include "register_ui/register_info_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/records.h"
#include "forms/binding.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"

formy::OknoGlobalne<TForm19> Form19;

namespace {
// The captions in the order of StatusKasy fields 0 to 14; entry i sits beside Informacje[i].
const char* const kPodpisy[15] = {"Typ",
                                  "Tryb",
                                  "Totalizery",
                                  "Data fiskalizacji",
                                  "NIP",
                                  "Numer unikatowy",
                                  "Hasło kierownika",
                                  "Wersja software'u",
                                  "Liczba opakowań",
                                  "Liczba klawiszy skrótu",
                                  "Liczba kasjerów",
                                  "Liczba form płatności",
                                  "Liczba rabatów/narzutów",
                                  "Liczba towarów",
                                  "Liczba formatów kodu"};
// The same five dashes twice: a QString for the constructor's initial texts and a std::string for
// the values Otworz fills in.
const QString kKreski = QStringLiteral("-----");
const std::string kNieodczytane = "-----";
}  // namespace

TForm19::TForm19() : Dialog({"Form19", "  Informacje o kasie", "INFORMACJE O KASIE", {660, 520}}) {
    // Captions Label2..Label16 beside the values Label17..Label31.
    formy::Wiersze lewa(this, {.x = 24, .y = 56, .krok = 24, .podpis = 190, .pole = 170});
    for (int i = 0; i < 15; ++i)
        Informacje[i] = lewa.Wartosc(formy::Nr("Label", i + 2), formy::Nr("Label", i + 17),
                                     QString::fromUtf8(kPodpisy[i]), {.tekst = kKreski});
    // Both extra rows start greyed; Otworz enables them by the model of each register.
    Label62 = lewa.Wartosc(KV(Label61), KV(Label62), "Liczba grup towarowych", {.tekst = kKreski, .wlaczone = false});
    Label61->setEnabled(false);
    Label64 = lewa.Wartosc(KV(Label63), KV(Label64), "Liczba kwitów parkingowych",
                           {.tekst = kKreski, .wlaczone = false});
    Label63->setEnabled(false);

    // Totals A..G (captions Label32..Label38) and, under "Stawki PTU", the rates (Label54..Label60).
    formy::Wiersze sumy(this, {.x = 420, .y = 56, .krok = 24, .podpis = 80, .pole = 130});
    for (int i = 0; i < 7; ++i)
        Sumy[i] = sumy.Wartosc(formy::Nr("Label", i + 32), formy::Nr("Label", i + 39), formy::Litera("TOT ", i) + " : ",
                               {.tekst = kKreski});
    formy::Etykieta(this, "Label46", 420, 240, "Stawki PTU");
    formy::Wiersze stawki(this, {.x = 420, .y = 264, .krok = 24, .podpis = 80, .pole = 130});
    // Here the captions take the higher numbers and the values the lower, unlike the totals: i = 0
    // gives caption Label54 beside value Label47.
    for (int i = 0; i < 7; ++i)
        Stawki[i] = stawki.Wartosc(formy::Nr("Label", i + 54), formy::Nr("Label", i + 47),
                                   formy::Litera("PTU ", i) + " : ", {.tekst = kKreski});

    BitBtn1 = formy::Przycisk(this, "BitBtn1", {530, 476, 110, 28}, "ZAMKNIJ", QStyle::SP_DialogCloseButton);
    formy::Obsluz(BitBtn1, [this] { close(); });
}

bool TForm19::Otworz(bool kasaOdpowiada) {
    // Each value shows what the register sent in this showing; one not read now (no check, no
    // answer, an error) is "-----", never an earlier register's.
    using kv::WynikWymiany;
    // Each read is tried only when the register answered. A failed read does not stop the next, so
    // the information may be dashes while the totals are shown.
    const bool informacje = kasaOdpowiada && OdczytajInformacjeKasy() == WynikWymiany::Odpowiedz;
    const bool sumy = kasaOdpowiada && OdczytajSumyKasy() == WynikWymiany::Odpowiedz;
    const bool stawki = kasaOdpowiada && OdczytStawekPTU() == WynikWymiany::Odpowiedz;
    formy::ZRekorduLub(Informacje, informacje, StatusKasy, 0, kNieodczytane);
    // Goods groups on models 5, 6 and 7, parking tickets on model 6 only; the lines of a model
    // without them are greyed, also after a register that had them.
    const int typ = ModelKasy.TypKasy;
    const bool grupy = kv::baza::MaGrupyTowarowe(typ);
    const bool kwity = kv::baza::MaKwityParkingowe(typ);
    for (QLabel* l : {Label61, Label62}) l->setEnabled(grupy);
    for (QLabel* l : {Label63, Label64}) l->setEnabled(kwity);
    // A greyed row is not written, so it keeps whatever text it had.
    if (grupy) formy::UstawWartoscKontrolki(Label62, informacje ? StatusKasy.LiczbaGrupTowarowychKasy() : kNieodczytane);
    if (kwity) formy::UstawWartoscKontrolki(Label64, informacje ? StatusKasy.LiczbaKwitowParkingowychKasy() : kNieodczytane);
    formy::ZRekorduLub(Sumy, sumy, SumyKasy, 0, kNieodczytane);
    formy::ZRekorduLub(Stawki, stawki, StawkiPTU, 0, kNieodczytane);
    // Only the information read decides the result; failed totals or rates do not.
    return informacje;
}
