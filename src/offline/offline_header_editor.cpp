/*
 * Receipt-header window: five line edits, each with two check boxes, drawn over a fixed 470 by 280
 * background. The controls are built once in the constructor, so texts and marks carry over
 * between showings. FormShow fits the length limit and enables boxes for ModelKasy.TypKasy. Zapisz
 * refuses a model without a header file, then copies all five lines and ten marks into the shared
 * Rekord<S_K_HDR> and passes on to ZapiszPlikNaglowka.
 */
#include "offline/offline_header_editor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common_ui/header_icons.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "dbfiles_ui/frame_file_save.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_header.h"

formy::OknoGlobalne<TForm75> Form75;

namespace {

constexpr QSize kRozmiar{470, 280};
constexpr int kWiersz0 = 80, kKrok = 30;
constexpr int kKolumnaAtrybutow = 392, kKolumnaPogrubienia = 430;

using kv::baza::NaglowekCentrowany;
using kv::baza::NaglowekZAtrybutami;

}  // namespace

TForm75::TForm75() : Formularz("Form75", "Programowanie nagłówka", kRozmiar, {.bezRamki = true}) {
    Image1 = formy::Obraz(this, KV(Image1), {0, 0, kRozmiar.width(), kRozmiar.height()}, QColor(236, 236, 244),
                          QColor(200, 202, 226));
    Label1 = formy::Etykieta(this, KV(Label1), 14, 14, "PROGRAMOWANIE NAGŁÓWKA");
    QFont f("Arial");
    f.setBold(true);
    Label1->setFont(f);
    Label1->adjustSize();
    formy::UstawKolorTekstu(Label1, formy::clBlack);
    UtworzLinieNaglowka(this, {30, kWiersz0, kKrok, kKolumnaAtrybutow, kKolumnaPogrubienia, Edit, CheckBox, Image2, Image3});
    // The buttons go 12 pixels below the five rows: 80 + 5 × 30 + 12 = 242, and their 25-pixel
    // height ends at 267, inside the 280-high window.
    const int y = kWiersz0 + 5 * kKrok + 12;
    BitBtn1 = formy::Przycisk(this, KV(BitBtn1), {30, y, 114, 25}, "", QStyle::SP_DialogSaveButton);
    BitBtn2 = formy::Przycisk(this, KV(BitBtn2), {370, y, 75, 25}, "", QStyle::SP_DialogCloseButton);
    BitBtn1->setToolTip("Zapisz do pliku");
    BitBtn2->setToolTip("Zamknij");
    formy::Obsluz(BitBtn1, [this] { Zapisz(); });
    formy::Obsluz(BitBtn2, formy::FokusIZamknij(Edit[0]));
}

void TForm75::FormShow() {
    const int typ = ModelKasy.TypKasy;
    // On a model without a header file, the edits keep whatever length limit they already had.
    if (kv::baza::MaPlikNaglowka(typ))
        for (QLineEdit* e : Edit) formy::OgraniczDlugosc(e, kv::baza::DlugoscLiniiNaglowka(typ));
    // Boxes are only switched on, never off, so boxes enabled for an earlier model stay enabled.
    // Boxes 0 to 4 follow NaglowekZAtrybutami and boxes 5 to 9 follow NaglowekCentrowany.
    for (int i = 0; i < 5; ++i) {
        if (NaglowekZAtrybutami(typ)) CheckBox[i]->setEnabled(true);
        if (NaglowekCentrowany(typ)) CheckBox[i + 5]->setEnabled(true);
    }
}

void TForm75::Zapisz() {
    const int typ = ModelKasy.TypKasy;
    // A model without a header layout (VOLO) would get an empty file in place of a header.
    if (!kv::baza::MaPlikNaglowka(typ)) {
        PokazBlad("Niewłaściwe urządzenie."_w, "Edytor nie ma układu nagłówka tego urządzenia."_w);
        return;
    }
    // Every box counts with its mark, enabled or not: the builder takes only its model's column.
    S_K_HDR& h = Rekord<S_K_HDR>;
    for (int i = 0; i < 5; ++i) {
        h.Linia[i] = formy::ZQt(Edit[i]->text());
        h.Pogrubienie[i] = CheckBox[i]->isChecked() ? 1 : 0;
        h.Centrowanie[i] = CheckBox[i + 5]->isChecked() ? 1 : 0;
    }
    ZapiszPlikNaglowka(this);
}
