#pragma once
// The KORVAN printer's settings, header, display, report, database-check and test-printout
// commands and the commands of the device object, for the simulator's KORVAN persona. What the
// printer is told it keeps in PersonaKorvan::stan, so it reads back:
//   "naglowek"   header text (the "tx" value as received, printer code page)
//   "zegar"      clock, "yyyy-mm-dd hh:mm:ss"
//   "waluta", "waluta_data"                     accounting currency and the moment of its change
//   "kurs_on", "kurs_ra", "kurs_na", "kurs_di"  conversion settings as the printer sends them
//   "ec_bufor", "ec_nosnik", "ec_wolne"         electronic-copy buffer and medium
//   "plu_vat", "plu_blokada"                    answer to the sale check
//   "nip", "serwis_telefon", "serwis_data"      fiscalisation and service date
// VAT rates go into the "sfsk" and "stot" answers (rates A..G) so both queries read them back;
// a change of the rates counts one more in the "sfsk" number of changes. Every
// received frame with its items stays in PersonaKorvan::zapytania.
#include "sim/korvan_persona.h"

namespace sim {

void DodajPoleceniaDrukarkiKorvan(PersonaKorvan& p);

// Fiscal mode ("scomm" fm, "sfsk" fs: "T") with the fiscalisation record of the clock and the
// "nip" state, or not fiscal ("N", an empty record). "fiscalize" makes a printer that is not
// fiscal fiscal.
void UstawTrybFiskalny(PersonaKorvan& p, bool fiskalny);

// A persona with the queries and all the commands above.
std::shared_ptr<PersonaKorvan> NowaPelnaPersonaKorvan();

}  // namespace sim
