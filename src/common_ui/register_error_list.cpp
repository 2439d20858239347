/*
 * Cash-register error look-up: an empty Edit1 is ignored; otherwise OpisBledu fills WyszukanyBlad
 * for the number as a register error, and all of its descriptions and remedies are shown.
 */
#include "common_ui/register_error_list.h"

#include <QLineEdit>

#include "core/error_texts.h"
#include "core/records.h"
#include "forms/handlers.h"

formy::OknoGlobalne<TForm24> Form24;

TForm24::TForm24() : OknoWykazuBledow("Form24") {}

void TForm24::Szukaj(bool) {
    if (Edit1->text().isEmpty()) return;
    OpisBledu(formy::Calkowita(Edit1), kBladKasy);
    const auto& b = WyszukanyBlad;
    PokazTeksty({b.OpisyBledow.begin(), b.OpisyBledow.end()}, {b.SposobyUsuniecia.begin(), b.SposobyUsuniecia.end()});
}
