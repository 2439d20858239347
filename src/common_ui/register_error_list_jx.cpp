/*
 * Error look-up for the Lirso 3.01 register: the typed number maps through a range table to a
 * string id, and that id's text splits at '@' into a message and a remedy.
 */
#include "common_ui/register_error_list_jx.h"

#include <QLineEdit>
#include <QTimer>

#include "core/error_texts.h"
#include "forms/handlers.h"

formy::OknoGlobalne<TForm24_jx> Form24_jx;

namespace {

// Runs of error numbers whose string ids rise with the number.
struct Zakres {
    int odNumeru;
    int doNumeru;
    int odId;
};

// Ranges are disjoint and searched in order; for example 22 falls in {20, 25, 310} and gives 310 +
// 2 = 312.
constexpr Zakres kNumery[] = {
    {1, 6, 300},    {8, 8, 306},     {13, 14, 308},  {20, 25, 310},  {32, 34, 316},  {43, 43, 319},
    {50, 58, 320},  {60, 64, 329},   {70, 70, 334},  {80, 82, 335},  {90, 95, 338},  {100, 114, 344},
    {116, 125, 360}, {127, 127, 370}, {255, 255, 371}, {11, 12, 372},  {40, 42, 374},  {48, 49, 378},
    {59, 59, 380},  {75, 75, 381},   {96, 96, 382},  {98, 98, 383},  {79, 79, 384},
};

// Where the window opens.
constexpr QPoint kMiejsce{180, 110};

}  // namespace

int IdTekstuBleduKasyJx(int numer) {
    for (const auto& z : kNumery)
        if (numer >= z.odNumeru && numer <= z.doNumeru) return z.odId + (numer - z.odNumeru);
    return -1;
}

TForm24_jx::TForm24_jx() : OknoWykazuBledow("Form24_jx", kMiejsce) {
    Edit1->setToolTip("Po naciśnięciu klawisza ENTER, automatycznie wstawiany jest kod następnego błedu!");
}

void TForm24_jx::Szukaj(bool zEnter) {
    if (Edit1->text().isEmpty()) return;
    const int numer = formy::Calkowita(Edit1);
    const std::string tekst = TekstBleduZTablicy(IdTekstuBleduKasyJx(numer));
    std::string komunikat, sposob;
    // A text without '@' leaves both parts empty, so empty texts are shown.
    if (const auto malpa = tekst.find('@'); malpa != std::string::npos) {
        komunikat = tekst.substr(0, malpa);
        sposob = tekst.substr(malpa + 1);
    }
    PokazTeksty({komunikat}, {sposob});
    if (zEnter)
        QTimer::singleShot(500, this, [this, numer] { Edit1->setText(QString::number(numer + 1)); });
}
