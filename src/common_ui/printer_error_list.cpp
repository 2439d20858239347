/*
 * Error-number look-up for the printers: Szukaj turns the number typed in Edit1 into message and
 * remedy texts. When the device status names a KORVAN model or protocol, DfErrorText supplies one
 * pair, or the not-found text is shown. Otherwise OpisBledu fills WyszukanyBlad as a printer error
 * and its first five pairs are shown.
 */
#include "common_ui/printer_error_list.h"

#include <QLineEdit>

#include "core/cp1250.h"
#include "core/error_texts.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "korvan/error_texts.h"

formy::OknoGlobalne<TForm15> Form15;

namespace {
// The KORVAN printers' texts: the KORVAN protocol in use, or the offline KORVAN model.
bool TekstyKorvan() {
    return StatusUrzadzenia[0] == "KRATO OFFLINE" || StatusUrzadzenia[0] == "KRATO DF FV" ||
           StatusUrzadzenia[30] == "KORVAN";
}
}  // namespace

TForm15::TForm15() : OknoWykazuBledow("Form15") {}

void TForm15::Otworz(int maksDlugosc) { formy::OgraniczDlugosc(Edit1, maksDlugosc); }

void TForm15::Szukaj(bool) {
    if (TekstyKorvan()) {
        const int numer = formy::Calkowita(Edit1);
        std::string komunikat, sposob;
        if (DfErrorText(numer, 0, komunikat, sposob))
            PokazTeksty({komunikat}, {sposob});
        else
            PokazBlad("Brak błędu o podanym numerze."_w, "");
        return;
    }
    // Only this path skips an empty edit.
    if (Edit1->text().isEmpty()) return;
    OpisBledu(formy::Calkowita(Edit1), kBladDrukarki);
    const auto& b = WyszukanyBlad;
    PokazTeksty({b.OpisyBledow.begin(), b.OpisyBledow.begin() + 5},
                {b.SposobyUsuniecia.begin(), b.SposobyUsuniecia.begin() + 5});
}
