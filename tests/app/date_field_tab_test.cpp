// Tab in the program's date and date-time fields. Every window the start-up makes, and the
// KORVAN service-date window made for each use, is searched for date pickers and masked date
// edits; each one found has its row below, the controls before and after it in the Tab order.
// Tab from the control before reaches the field, Tab again the control after it, Shift+Tab goes
// back the same way, and a digit typed after the Tab that left the field does not reach its date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <set>
#include <string>
#include <vector>

#include "all_windows_fixture.h"
#include "app/startup.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/seams.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "support/gui_fixture.h"

namespace {

struct Sasiedzi {
    const char* okno;
    const char* pole;
    const char* przed;  // the control Tab leaves for the field
    const char* po;     // the control Tab leaves the field for
};

const Sasiedzi kPolaDat[] = {
    {"Form8", "DateTimePicker1", "Edit1", "Edit2"},
    {"Form8_df", "DateTimePicker1", "Edit1", "Edit2"},
    {"Form65", "DateTimePicker1", "Edit1", "Edit4"},
    {"ZmianaWalutyEwidencyjnej", "MaskEdit1", "BitBtn4", "Edit1"},
    {"WeryfikacjaParagonu", "MaskEdit1", "MaskEdit2", "BitBtn3"},
    {"WeryfikacjaRaportuDobowego", "MaskEdit1", "MaskEdit2", "BitBtn3"},
};

using testy::Nazwa;

// A date picker, a time edit or an edit masked for a date ("00-00-00 ...").
bool PoleDaty(const QWidget* w) {
    if (qobject_cast<const QDateTimeEdit*>(w)) return true;
    auto* e = qobject_cast<const QLineEdit*>(w);
    return e && e->inputMask().startsWith("99-99-99");
}

class PolaDat : public testy::WszystkieOknaZUrzadzeniem {
protected:
    void TearDown() override {
        ZniszczOkna();
        TestOkien::TearDown();
    }
    static std::string Fokus() { return Nazwa(QApplication::focusWidget()); }
};

TEST_F(PolaDat, TabLeavesEveryDateFieldAndShiftTabComesBack) {
    std::vector<formy::Formularz*> okna = Okna();
    TForm8_df korvan;
    korvan.Utworz();
    okna.push_back(&korvan);

    std::set<std::string> znalezione, wTabeli;
    for (formy::Formularz* o : okna)
        for (QWidget* w : o->findChildren<QWidget*>())
            if (PoleDaty(w)) znalezione.insert(Nazwa(o) + "." + Nazwa(w));
    for (const Sasiedzi& s : kPolaDat) wTabeli.insert(std::string(s.okno) + "." + s.pole);
    EXPECT_EQ(znalezione, wTabeli) << "every date field of the program has its row";

    for (const Sasiedzi& s : kPolaDat) {
        SCOPED_TRACE(std::string(s.okno) + "." + s.pole);
        formy::Formularz* okno = nullptr;
        for (formy::Formularz* o : okna)
            if (Nazwa(o) == s.okno) okno = o;
        ASSERT_NE(okno, nullptr);
        Pokaz(*okno);
        QWidget* pole = Znajdz(okno, s.pole);
        QWidget* przed = Znajdz(okno, s.przed);
        ASSERT_TRUE(pole && przed && Znajdz(okno, s.po));
        const QString data = formy::TekstKontrolki(pole);

        przed->setFocus(Qt::TabFocusReason);
        KlawiszWOknie(*okno, Qt::Key_Tab);
        EXPECT_EQ(Fokus(), s.pole);
        KlawiszWOknie(*okno, Qt::Key_Tab);
        EXPECT_EQ(Fokus(), s.po) << "one Tab leaves the field";
        KlawiszWOknie(*okno, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Fokus(), s.pole);
        KlawiszWOknie(*okno, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Fokus(), s.przed) << "one Shift+Tab leaves the field";

        // Two Tabs from the control before, then a digit: the date stays as it was.
        KlawiszWOknie(*okno, Qt::Key_Tab);
        KlawiszWOknie(*okno, Qt::Key_Tab);
        KlawiszWOknie(*okno, Qt::Key_7);
        EXPECT_EQ(formy::TekstKontrolki(pole), data);
        okno->hide();
        QApplication::processEvents();
    }
}

}  // namespace
