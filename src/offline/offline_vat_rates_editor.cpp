/*
 * VAT-rate window with seven labelled edits for rates A to G, a legend, and save and close
 * buttons. Saving converts each edit with StawkaDoWyslania into hundredths and stores the seven in
 * StawkiPTU only once every one has converted, then writes the rate file through ZapiszPlikStawek.
 */
#include "offline/offline_vat_rates_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common_ui/vat_rate_parts.h"
#include "core/conversion.h"
#include "core/records.h"
#include "core/text.h"
#include "dbfiles_ui/frame_file_save.h"
#include "forms/binding.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"

formy::OknoGlobalne<TForm76> Form76;

namespace {
constexpr QSize kRozmiar{330, 400};
// Top of the first edit row and the step between rows: row i sits at 52 + 27·i, so the seventh (i
// = 6) sits at 214.
constexpr int kWiersz0 = 52, kKrok = 27;
}  // namespace

std::string StawkaDoWyslania(const std::string& tekst) {
    // Dots become commas before parsing, so "8.5" reads as 8.5, which times 100 is 850, and
    // llround gives "850"; "23,456" gives 2345.6, rounded to 2346.
    const double setne = kv::Rzeczywista(KropkaNaPrzecinek(tekst)) * 100;
    // Beyond 18 digits of hundredths the whole number is not defined ("1E99" fits the edit).
    if (!(std::fabs(setne) < 1e18)) throw kv::BladKonwersji("Invalid floating point operation");
    return std::to_string(std::llround(setne));
}

TForm76::TForm76() : Formularz("Form76", "Programowanie stawek PTU", kRozmiar, {.bezRamki = true}) {
    Image1 = formy::Obraz(this, KV(Image1), {0, 0, kRozmiar.width(), kRozmiar.height()}, QColor(236, 236, 244),
                          QColor(200, 202, 226));
    Label1 = formy::Etykieta(this, KV(Label1), 14, 14, "PROGRAMOWANIE STAWEK PTU");
    QFont f("Arial");
    f.setBold(true);
    Label1->setFont(f);
    Label1->adjustSize();
    formy::UstawKolorTekstu(Label1, formy::clBlack);
    for (int i = 0; i < 7; ++i) {
        const int y = kWiersz0 + i * kKrok;
        formy::Etykieta(this, formy::Nr("Label", i + 2), 40, y + 3, formy::Litera("PTU ", i));
        Edit[i] = formy::Pole(this, formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)), {120, y, 70, 21}, 5);
        Edit[i]->setText("00,00");
    }
    // The legend starts ten pixels below where an eighth row would sit: 52 + 7·27 + 10 = 251.
    const int y = kWiersz0 + 7 * kKrok + 10;
    LegendaStawekPTU(this, {30, y});
    BitBtn1 = formy::Przycisk(this, KV(BitBtn1), {30, kRozmiar.height() - 40, 114, 25}, "",
                              QStyle::SP_DialogSaveButton);
    BitBtn2 = formy::Przycisk(this, KV(BitBtn2), {kRozmiar.width() - 105, kRozmiar.height() - 40, 75, 25}, "",
                              QStyle::SP_DialogCloseButton);
    BitBtn1->setToolTip("Zapisz do pliku");
    BitBtn2->setToolTip("Zamknij");
    formy::Obsluz(BitBtn1, [this] { Zapisz(); });
    formy::Obsluz(BitBtn2, formy::FokusIZamknij(Edit[0]));
}

void TForm76::Zapisz() {
    // All seven converted first: a bad one throws here and StawkiPTU stays as it was.
    S_K_PTU stawki;
    for (int i = 0; i < 7; ++i) stawki[i] = StawkaDoWyslania(formy::WartoscKontrolki(Edit[i]));
    StawkiPTU = stawki;
    ZapiszPlikStawek(this);
}
