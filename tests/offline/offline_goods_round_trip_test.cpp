// Goods typed into the offline goods editor of a LIRSO 2.01 register, saved as a goods file,
// loaded and programmed into a simulated register of that model, and saved again from the
// register: the file the register gives back holds what was typed.
#include <QLineEdit>
#include <QProgressBar>
#include <memory>

#include "core/cp1250.h"
#include "core/port.h"
#include "core/progress.h"
#include "dbfiles/database_load.h"
#include "dbfiles/database_save.h"
#include "dbfiles/progress_recorder.h"
#include "forms/drop_down_list.h"
#include "forms/file_flows.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_main_window.h"
#include "offline_fixture.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "support/file_contents.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"

namespace {

using testy::Czytaj;

class ObiegTowarowOffline : public testy::OknaOffline {
protected:
    void TearDown() override {
        testy::OknaOffline::TearDown();
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        StatusKasy.Wyczysc();
        BuforBazy.Wyczysc();
        for (const kv::baza::UkladRekordu* u : kv::baza::WszystkieUklady())
            for (auto& p : u->rekord()) p.clear();
    }

    formy::ModelSiatki* M() { return Form67->StringGrid1->Model(); }
    int K(const char* tytul) { return M()->KolumnaTytulu(Utf8DoCp1250(tytul)); }

    // Types the text into the cell as a person does: the first key opens the cell's editor,
    // Enter closes it.
    void Wpisz(int w, const char* tytul, const QString& tekst) {
        auto* s = Form67->StringGrid1;
        s->setFocus();
        s->UstawBiezaca(w, K(tytul));
        for (const QChar c : tekst) {
            QWidget* cel = QApplication::focusWidget();
            if (c.unicode() < 0x80)
                QTest::keyClick(cel, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, cel, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << tytul;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Clicks the cell and picks the item of the list laid over it.
    void Wybierz(int w, const char* tytul, const char* lista, const QString& pozycja) {
        auto* s = Form67->StringGrid1;
        const QModelIndex i = M()->index(w, K(tytul));
        s->scrollTo(i);
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualRect(i).center());
        QApplication::processEvents();
        ASSERT_TRUE(Widoczny(Form67, lista)) << tytul;
        testy::OknaOffline::Wybierz(Form67, lista, pozycja);
        s->setFocus();
        QApplication::processEvents();
    }
    // Walks with Tab from the first statistics column to the last, as a person passes them.
    void PrzejdzStatystyki(int w) {
        auto* s = Form67->StringGrid1;
        s->setFocus();
        s->UstawBiezaca(w, K("NR.GR."));
        for (int i = 0; i < 5; ++i) QTest::keyClick(s, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST_F(ObiegTowarowOffline, TypedSavedProgrammedAndSavedFromTheRegister) {
    Model(5, "Lirso 2.01 Plus");
    Kliknij(Form66, "Bazatowarw1");
    Pokaz(*Form67);

    // Three goods, the third after an empty row; the statistics of the first two passed with
    // Tab, those of the third typed by nobody (its line gets them empty).
    Wpisz(0, "NR.", "1");
    Wpisz(0, "NAZWA TOWARU", "MLEKO 2% 1L");
    Wpisz(0, "KOD KRESKOWY", "5900512300016");
    Wpisz(0, "CENA", "2,79");
    Wpisz(0, "NR.OP.", "0");
    Wybierz(0, "PTU", "ListaLiterPTU", "D");
    Wybierz(0, "C.SZT.", "ListaZeroJeden", "1");
    Wybierz(0, "C.CAŁ.", "ListaZeroJeden", "0");
    Wpisz(0, "NR.GR.", "2");
    PrzejdzStatystyki(0);

    Wpisz(1, "NR.", "2");
    Wpisz(1, "NAZWA TOWARU", QString::fromUtf8("CHLEB ŻYTNI"));
    Wpisz(1, "CENA", "3,5");
    Wpisz(1, "NR.OP.", "1");
    Wybierz(1, "PTU", "ListaLiterPTU", "A");
    Wybierz(1, "C.SZT.", "ListaZeroJeden", "0");
    Wybierz(1, "C.CAŁ.", "ListaZeroJeden", "1");
    Wpisz(1, "NR.GR.", "1");
    PrzejdzStatystyki(1);

    Wpisz(3, "NR.", "17");
    Wpisz(3, "NAZWA TOWARU", "WODA");
    Wpisz(3, "CENA", "1");
    Wybierz(3, "PTU", "ListaLiterPTU", "B");
    Wybierz(3, "C.SZT.", "ListaZeroJeden", "0");
    Wybierz(3, "C.CAŁ.", "ListaZeroJeden", "0");
    Wpisz(3, "NR.GR.", "1");
    Zdjecie(*Form67, "towary-offline-wpisane-model-5");

    const std::string plik = Sciezka("towary.txt");
    formy::UstawNastepnyPlik(QString::fromStdString(plik));
    Kliknij(Form67, "BitBtn3");
    ASSERT_TRUE(Czekaj([] { return !Form67->ZapisTrwa(); }));
    QApplication::processEvents();
    ASSERT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_EQ(Czytaj(plik),
              "@DEVICEVER:Lirso 2.01 Plus\t\r\n"
              "MLEKO 2% 1L\t5900512300016\t2,79\t0\tD\t1\t0\t2\t00\t01\t01\t00,000\t00,00\t1\t\r\n"
              "CHLEB \xAF" "YTNI\t\t3,5\t1\tA\t0\t1\t1\t00\t01\t01\t00,000\t00,00\t2\t\r\n"
              "WODA\t\t1\t\tB\t0\t0\t1\t\t\t\t\t\t17\t\r\n");

    // A LIRSO 2.01 on the line, detected; the file loaded and programmed as the register
    // window's program dialog does, then the register's goods saved as its save dialog does.
    auto kasa = std::make_shared<sim::PersonaKasy>(5);
    auto baza = sim::DodajBazeDanych(*kasa);
    Urzadzenie(kasa, 2);
    OdczytajInformacjeKasy();
    ASSERT_EQ(ModelKasy.TypKasy, 5);
    const int linie = WczytaniePlikuBazy(plik, ZawartoscBufora::DlaBazy(5));
    ASSERT_EQ(linie, 3);
    RejestratorPostepu dialog;
    ASSERT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), 5, linie, dialog, kv::BezPostepu()), WynikPracy::Zakonczona);
    std::size_t wKasie = 0;
    Peer().podBlokada([&] { wKasie = baza->Rekordy(5).size(); });
    ASSERT_EQ(wKasie, 3u);

    // Amounts come back in the register's "." form with their decimals; cells nobody filled
    // travel empty both ways.
    const std::string zKasy = dane.Sciezka() + "/z-kasy.txt";
    ASSERT_EQ(WatekZapisuBazy(5, zKasy, linie, dialog, kv::BezPostepu()), WynikPracy::Zakonczona);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_EQ(Czytaj(zKasy),
              "@DEVICEVER:" + StatusKasy.WersjaUrzadzenia() + "\t\r\n"
              "MLEKO 2% 1L\t5900512300016\t2.79\t0\tD\t1\t0\t2\t00\t01\t01\t0.000\t0.00\t1\t\r\n"
              "CHLEB \xAF" "YTNI\t\t3.50\t1\tA\t0\t1\t1\t00\t01\t01\t0.000\t0.00\t2\t\r\n"
              "WODA\t\t1.00\t\tB\t0\t0\t1\t\t\t\t\t\t17\t\r\n");
}

}  // namespace
