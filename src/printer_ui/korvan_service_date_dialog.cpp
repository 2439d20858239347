#include "printer_ui/korvan_service_date_dialog.h"

#include <QDateEdit>
#include <QLineEdit>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "forms/dates.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "korvan/settings_commands.h"

TForm8_df* Form8_df = nullptr;

namespace {
constexpr int kMaksDni = 999;
}  // namespace

TForm8_df::TForm8_df()
    : OknoDatyPrzegladu({"Form8_df", "  Programowanie daty przegladu okresowego", "PROG.  DATY PRZEGLADU OKRESOWEGO",
                         "Data przegladu : ", "Tekst informacyjny przypominajacy o przegladzie"}) {
    // A date before the printer's gives the same count as one after it: the date then moves to
    // base + count, so the date shown is always the one programmed.
    formy::Obsluz(DateTimePicker1, &QDateEdit::dateChanged, [this] { UstawLiczbeZDaty(true); });
}

// Only the printer's clock as read at this showing: CzasPC may hold the PC's clock, or a reading
// of an earlier showing, which would move the date that is sent.
std::optional<QDate> TForm8_df::DataBazowa() const {
    if (!zegarDrukarki_) return std::nullopt;
    return formy::DataPL(CzasPC[0], CzasPC[1], CzasPC[2]);
}

QWidget* TForm8_df::FokusPoZamknieciu() const { return Edit2; }

void TForm8_df::Otworz() {
    std::string tekst;
    zegarDrukarki_ = !DfRtcGet(CzasPC, 1, 1, tekst).empty();
    DataZLiczby();
}

void TForm8_df::BitBtn1Click() {
    const int dni = formy::Calkowita(Edit1);
    const auto baza = DataBazowa();
    if (!baza) return PokazBlad("Błąd daty"_w, OpisStatusu(STATUS_POS_RTCGET_ERR));
    const QString data = baza->addDays(dni).toString("yyyy-MM-dd");
    if (dni > kMaksDni) return PokazKomunikat(QString::fromUtf8("Maksymalna liczba dni wynosi 999!"));
    // DfMaintenance recodes the text into the printer's code page itself.
    if (DfMaintenance(formy::ZQt(Edit2->text()), formy::ZQt(data)) == 1)
        PokazKomunikat(QString::fromUtf8("Data przeglądu została zaprogramowana."));
}
