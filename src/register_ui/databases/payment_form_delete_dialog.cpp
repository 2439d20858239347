/*
 * Builds the delete dialog on the shared payment-form list, captioning the amount "KWOTA Z TR."
 * and giving the list the KASUJ button to delete with.
 */
#include "register_ui/databases/payment_form_delete_dialog.h"

#include <QPushButton>

#include "forms/controls.h"

formy::OknoGlobalne<TForm41> Form41;

TForm41::TForm41()
    : OknoListyFormPlatnosci({"Form41", "Baza form płatności", "BAZA FORM PŁATNOŚCI  ( KASOWANIE )", {460, 370}},
                             "KWOTA Z TR.") {
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 326, 120, 28}, "KASUJ");
    Lista(OpisListyForm(bazy::kPustaDoWyboru, BitBtn2));
}
